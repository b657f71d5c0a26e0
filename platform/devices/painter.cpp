/*
 * Compares the console's cells with what the Picture says the terminal already shows and appends
 * escape sequences and glyphs for the differences. For a changed cell Paint moves the cursor, sets
 * the colours and writes the glyph; the visible cursor is placed last, since painting moves it.
 * The helpers record in the Picture what they append, so it stays true only if the output reaches
 * the terminal whole and in order.
 */
#include "platform/devices/painter.h"

#include <algorithm>

#include "platform/cp437.h"

namespace talvern::devices {
namespace {

// The PC's sixteen colours in the fixed part of the 256-colour palette, which no theme changes.
constexpr int PALETTE[] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

void MoveTo(Picture& picture, std::string& output, int row, int col) {
  if (picture.CursorRow == row && picture.CursorCol == col) return;
  output.append("\x1b[").append(std::to_string(row)).append(";");
  output.append(std::to_string(col)).append("H");
  picture.CursorRow = row;
  picture.CursorCol = col;
}

void TakePen(Picture& picture, std::string& output, Attribute attr) {
  if (picture.Pen == attr) return;
  output.append((attr & 0x80) != 0 ? "\x1b[0;5" : "\x1b[0");
  output.append(";38;5;").append(std::to_string(PALETTE[attr & 0x0F]));
  // For 0x1E the foreground is entry 14, colour 227, and the background entry 1, colour 19.
  output.append(";48;5;").append(std::to_string(PALETTE[attr >> 4 & 0x07])).append("m");
  picture.Pen = attr;
}

void PaintCursor(Picture& picture, std::string& output) {
  const Cursor cursor = GetCursor();
  const bool visible = cursor.Row <= picture.Rows && cursor.Col <= picture.Cols;
  const CursorShape shape = visible ? cursor.Shape : CursorShape::Hidden;
  if (shape != CursorShape::Hidden) MoveTo(picture, output, cursor.Row, cursor.Col);
  if (picture.Shape == shape) return;
  switch (shape) {
    case CursorShape::Hidden: output += "\x1b[?25l"; break;
    case CursorShape::Underline: output += "\x1b[3 q\x1b[?25h"; break;
    case CursorShape::Block: output += "\x1b[1 q\x1b[?25h"; break;
  }
  picture.Shape = shape;
}

}  // namespace

void Paint(Picture& picture, std::string& output) {
  for (int row = 1; row <= picture.Rows; ++row) {
    for (int col = 1; col <= picture.Cols; ++col) {
      const Cell cell = GetCell(row, col);
      std::optional<Cell>& shown = picture.Cells[row - 1][col - 1];
      if (shown == cell) continue;
      MoveTo(picture, output, row, col);
      TakePen(picture, output, cell.Attr);
      AppendUtf8(output, CP437_GLYPHS[CodeOf(cell.Glyph)]);
      // The terminal steps right by itself after a glyph, so a changed neighbour needs no move.
      ++picture.CursorCol;
      shown = cell;
    }
  }
  PaintCursor(picture, output);
}

}  // namespace talvern::devices
