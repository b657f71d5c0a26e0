// Turns the console's cells into the bytes that bring a terminal up to date.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/console.h"

namespace talvern::devices {

// What the terminal was last sent. A fresh one knows nothing, so everything is painted.
struct Picture {
  int Rows = SCREEN_ROWS;  // the part of the console that fits the window
  int Cols = SCREEN_COLS;
  std::array<std::array<std::optional<Cell>, SCREEN_COLS>, SCREEN_ROWS> Cells{};
  std::optional<Attribute> Pen;
  std::optional<CursorShape> Shape;
  int CursorRow = 0;
  int CursorCol = 0;
};

// Appends only what has changed.
void Paint(Picture& picture, std::string& output);

}  // namespace talvern::devices
