/*
 * Holds the local screen in memory as a grid of cells and a cursor. Writing, reading and clearing
 * touch only this state, which is shared by the whole program.
 */
#include "platform/console.h"

namespace talvern {
namespace {

std::array<std::array<Cell, SCREEN_COLS>, SCREEN_ROWS> cells;
Cursor cursor;

// Guards the step from rows and columns counted from 1 to indexes from 0: row 25, column 80 is
// cells[24][79].
bool IsOnScreen(int row, int col) {
  return row >= 1 && row <= SCREEN_ROWS && col >= 1 && col <= SCREEN_COLS;
}

}  // namespace

void PutCell(int row, int col, Cell cell) {
  if (IsOnScreen(row, col)) cells[row - 1][col - 1] = cell;
}

Cell GetCell(int row, int col) {
  return IsOnScreen(row, col) ? cells[row - 1][col - 1] : Cell{};
}

std::string RowText(int row) {
  std::string text;
  // A row off the screen gives 80 blanks, through GetCell.
  for (int col = 1; col <= SCREEN_COLS; ++col) text += GetCell(row, col).Glyph;
  return text;
}

void ClearConsole(Attribute attr) {
  for (auto& row : cells) row.fill({' ', attr});
  MoveCursor(1, 1);
}

Cursor GetCursor() {
  return cursor;
}

void MoveCursor(int row, int col) {
  cursor.Row = row;
  cursor.Col = col;
}

void SetCursorShape(CursorShape shape) {
  cursor.Shape = shape;
}

DisplayReport ReportDisplay() {
  constexpr int VGA_COLOUR_DISPLAY = 8;
  return {.CombinationCode = VGA_COLOUR_DISPLAY, .Ega = {{.ColourMode = true}}};
}

}  // namespace talvern
