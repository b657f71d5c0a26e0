// Drawing on the console: texts, rectangles, frames and saved pictures.
#pragma once

#include <array>
#include <string_view>

#include "platform/console.h"
#include "platform/cp437.h"

namespace talvern::grevman {

// Both corners are included.
struct Rect {
  int Top = 0;
  int Left = 0;
  int Bottom = 0;
  int Right = 0;
};

constexpr Rect Interior(Rect area) {
  return {area.Top + 1, area.Left + 1, area.Bottom - 1, area.Right - 1};
}

constexpr Rect WholeRow(int row) {
  return {row, 1, row, SCREEN_COLS};
}

// The smallest frame of its kind, row by row.
using FrameStyle = std::array<std::string_view, 3>;
inline constexpr FrameStyle SINGLE_FRAME{"┌─┐"_cp, "│ │"_cp, "└─┘"_cp};
inline constexpr FrameStyle DOUBLE_FRAME{"╔═╗"_cp, "║ ║"_cp, "╚═╝"_cp};
inline constexpr FrameStyle MIXED_FRAME{"╒═╕"_cp, "│ │"_cp, "╘═╛"_cp};

void PrintAt(int row, int col, std::string_view text, Attribute attr);
// Filled with blanks or cut to the width.
void PrintPadded(int width, int row, int col, std::string_view text, Attribute attr);
// Centred on the screen, over a span of a row that is blanked first.
void PrintCentered(Rect span, std::string_view text, Attribute attr);

void FillRect(Rect area, Attribute attr, char glyph = ' ');

// The light falls on the top and left sides. The interior is left as it is.
void DrawFrame(Rect area, const FrameStyle& style, Attribute lit, Attribute shaded);
void DrawShadow(Rect area);

using ScreenImage = std::array<std::array<Cell, SCREEN_COLS>, SCREEN_ROWS>;
ScreenImage SaveScreen();
void RestoreScreen(const ScreenImage& image);

// Brings the terminal up to date, which otherwise happens only at the next wait.
void ShowScreenNow();

}  // namespace talvern::grevman
