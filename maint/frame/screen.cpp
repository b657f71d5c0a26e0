#include "maint/frame/screen.h"

#include "common/numbers.h"
#include "common/text.h"
#include "platform/wait.h"

namespace talvern::grevman {

void PrintAt(int row, int col, std::string_view text, Attribute attr) {
  for (char glyph : text) PutCell(row, col++, {glyph, attr});
}

void PrintPadded(int width, int row, int col, std::string_view text, Attribute attr) {
  PrintAt(row, col, Padded(text, width), attr);
}

void PrintCentered(Rect span, std::string_view text, Attribute attr) {
  FillRect(span, attr);
  PrintAt(span.Top, Round(41.0f - Real(Length(text)) / 2.0f), text, attr);
}

void FillRect(Rect area, Attribute attr, char glyph) {
  for (int row = area.Top; row <= area.Bottom; ++row) {
    for (int col = area.Left; col <= area.Right; ++col) PutCell(row, col, {glyph, attr});
  }
}

void DrawFrame(Rect area, const FrameStyle& style, Attribute lit, Attribute shaded) {
  const Rect inside = Interior(area);
  for (int row = area.Top; row <= area.Bottom; ++row) {
    const std::string_view glyphs = style[row == area.Top ? 0 : row < area.Bottom ? 1 : 2];
    PutCell(row, area.Left, {glyphs.front(), lit});
    PutCell(row, area.Right, {glyphs.back(), shaded});
  }
  FillRect({area.Top, inside.Left, area.Top, inside.Right}, lit, style.front()[1]);
  FillRect({area.Bottom, inside.Left, area.Bottom, inside.Right}, shaded, style.back()[1]);
}

void DrawShadow(Rect area) {
  constexpr Attribute BLACK = 0x00;
  FillRect({area.Top + 1, area.Right + 1, area.Bottom, area.Right + 2}, BLACK);
  FillRect({area.Bottom + 1, area.Left + 2, area.Bottom + 1, area.Right + 2}, BLACK);
}

ScreenImage SaveScreen() {
  ScreenImage image;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int col = 1; col <= SCREEN_COLS; ++col) image[row - 1][col - 1] = GetCell(row, col);
  }
  return image;
}

void RestoreScreen(const ScreenImage& image) {
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int col = 1; col <= SCREEN_COLS; ++col) PutCell(row, col, image[row - 1][col - 1]);
  }
}

void ShowScreenNow() {
  SleepUntil(Now());
}

}  // namespace talvern::grevman
