// One hole of a course in memory: its map, its green and where things lie on them.
//
// Rows count from 0 at the top (north), columns from 1.
#pragma once

#include <array>
#include <string>

#include "platform/cp437.h"

namespace talvern {

// On both grids a cell is twice as deep as it is wide.
inline constexpr int MAP_COL_YARDS = 7;
inline constexpr int GREEN_COL_FEET = 2;

inline constexpr int MAP_ROW_CHARS = 80;
inline constexpr int MAX_MAP_ROWS = 50;
inline constexpr int MAX_GREEN_ROWS = 41;
inline constexpr int MAX_HOLE_TEXT_LINES = 13;
inline constexpr int HOLE_TEXT_CHARS = 36;

// Cells of the map. Each is stored as the glyph that shows it.
inline constexpr char FAIRWAY = U'▓'_cp;
inline constexpr char LIGHT_ROUGH = U'▒'_cp;
inline constexpr char DEEP_ROUGH = U'░'_cp;
inline constexpr char SAND = '.';
inline constexpr char TREES = U'☼'_cp;
inline constexpr char WATER = U'≈'_cp;
inline constexpr char HAZARD = U'·'_cp;
inline constexpr char HOUSES = U'π'_cp;
inline constexpr char CART_PATH = U'≡'_cp;
inline constexpr char OUT_OF_BOUNDS = 'o';
inline constexpr char PUTTING_GREEN = U'█'_cp;
inline constexpr char TEE = U'■'_cp;
inline constexpr char PIN = U'Γ'_cp;

// Cells of the green. A slope is named for where it runs down to.
inline constexpr char LEVEL = ' ';
inline constexpr char SLOPE_EAST = '>';
inline constexpr char SLOPE_WEST = '<';
inline constexpr char SLOPE_NORTH = '^';
inline constexpr char SLOPE_SOUTH = 'v';
inline constexpr char FRINGE = FAIRWAY;
inline constexpr char GREENSIDE_SAND = U'█'_cp;
inline constexpr char CUP = 'o';

// Rows of cells with no edge: beyond them, and wherever nothing was put, lies OUTSIDE.
template <int ROWS, char OUTSIDE>
class Grid {
 public:
  Grid() { cells_.fill(OUTSIDE); }

  static constexpr bool Holds(int row, int col) {
    return row >= 0 && row < ROWS && col >= 1 && col <= MAP_ROW_CHARS;
  }
  char At(int row, int col) const { return Holds(row, col) ? cells_[Index(row, col)] : OUTSIDE; }
  void Put(int row, int col, char cell) {
    if (Holds(row, col)) cells_[Index(row, col)] = cell;
  }

 private:
  static constexpr int Index(int row, int col) { return row * MAP_ROW_CHARS + col - 1; }

  std::array<char, std::size_t{ROWS} * MAP_ROW_CHARS> cells_;
};

using MapGrid = Grid<MAX_MAP_ROWS, OUT_OF_BOUNDS>;
using GreenGrid = Grid<MAX_GREEN_ROWS, FRINGE>;
using Description = std::array<std::string, MAX_HOLE_TEXT_LINES>;

struct HoleRec {
  int Par = 0;
  char Wind = ' ';  // N, S, E or W: the way it blows
  int TeeCol = 0;
  int TeeRow = -1;  // -1 without a tee
  int PinCol = 0;
  int PinRow = -1;
  int CupCol = 0;  // the pin's place on the green's grid
  int CupRow = -1;
  int MapRowCount = 0;
  int GreenRowCount = 0;
  int GreenWidth = 0;  // of the longest row, as written
  // The box around the green's cells on the map.
  int GreenLeft = 9999;
  int GreenTop = 9999;
  int GreenRight = -1;
  int GreenBottom = -1;
};

constexpr bool IsPlayable(const HoleRec& hole) {
  return hole.Par >= 3 && hole.Par <= 5 && hole.GreenBottom >= 0 && hole.TeeRow >= 0 &&
         hole.GreenWidth > 0;
}

}  // namespace talvern
