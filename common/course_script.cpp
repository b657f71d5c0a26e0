/*
 * Reads the sections of a text course script into club distances, a description, and a hole with
 * its map and green. The readers get their lines through ReadSection, which collects a whole
 * section before a caller's output is touched, so a failed read changes nothing. ReadLandscape has
 * to run before ReadGreen for the same hole: it resets the record except for Par and Wind, and it
 * finds the pin and the green's box from which PlaceCup works out a cup that the script does not
 * give.
 */
#include "common/course_script.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"

namespace talvern {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t MARGIN = 4;  // of the description and the green
// A map column is 7 yards or 21 feet wide and a green column 2 feet, which gives 21 / 2 = 10.5.
// The same ratio serves for rows, since cells on both grids are twice as deep as wide.
constexpr float GREEN_CELLS_PER_MAP_CELL = 10.5f;

struct Section {
  std::string_view EndKeyword;
  // Counts the lines kept, so skipped comments do not use it up.
  std::size_t MostLines = std::numeric_limits<std::size_t>::max();
  bool SkipsComments = false;
};

constexpr Section GLOBALS{"END GLOBAL VARIABLES"};
constexpr Section DESCRIPTION{"END DESCRIPTION", MAX_HOLE_TEXT_LINES};
constexpr Section VARIABLES{"END VARIABLES"};
// The limits of this section and the green's are the heights of their grids, so neither row count
// can grow past its grid.
constexpr Section LANDSCAPE{"END LANDSCAPE", MAX_MAP_ROWS, true};
constexpr Section GREEN{"END GREEN", MAX_GREEN_ROWS, true};

constexpr std::array<std::string_view, CLUB_COUNT> CLUB_KEYWORDS = {
    "DRIVER DISTANCE:", "3 WOOD DISTANCE:", "5 WOOD DISTANCE:", "2 IRON DISTANCE:",
    "3 IRON DISTANCE:", "4 IRON DISTANCE:", "5 IRON DISTANCE:", "6 IRON DISTANCE:",
    "7 IRON DISTANCE:", "8 IRON DISTANCE:", "9 IRON DISTANCE:", "PWEDGE DISTANCE:",
    "SWEDGE DISTANCE:"};

// The folder goes in front as it stands, so it must bring its own separator.
std::string CourseFileName(std::string_view course, std::string_view folder, const char* type) {
  if (course.empty() || course.find_first_of("/\\:*?") != std::string_view::npos) return "";
  return std::string(folder).append(course).append(type);
}

// The end keyword may stand anywhere in a line, in either case, and its line is not kept. Without
// one the section runs to its line limit or the end of the file.
std::optional<Lines> ReadSection(DosFile& script, long offset, const Section& section) {
  Lines lines;
  DosSeek(script, offset);
  // The error must be tested before DosAtEof, which overwrites it. In the other order a failed
  // DosReadLine would pass for an empty line.
  while (lines.size() < section.MostLines && !LibErrorFlag(script) && !DosAtEof(script)) {
    std::string line = DosReadLine(script);
    // Tested before the end keyword, so a commented-out END line does not close the section.
    if (section.SkipsComments && IsComment(line)) continue;
    if (Contains(Upper(line), section.EndKeyword)) break;
    lines.push_back(std::move(line));
  }
  if (LibErrorFlag(script)) return std::nullopt;
  return lines;
}

// The index has 0 for a section that the script lacks.
std::optional<Lines> ReadHoleSection(DosFile& script, long offset, const Section& section) {
  return offset == 0 ? Lines{} : ReadSection(script, offset, section);
}

// Expects upper case. Map a cell only once: sand is stored as '.', which a second pass would turn
// into light rough.
char MapCell(char written) {
  switch (written) {
    case ' ': return FAIRWAY;
    case '.':
    case 'B': return LIGHT_ROUGH;
    case ';': return DEEP_ROUGH;
    case 'S': return SAND;
    case 'T': return TREES;
    case '^': return WATER;
    case 'X': return HAZARD;
    case 'H': return HOUSES;
    case 'C': return CART_PATH;
    case 'O': return OUT_OF_BOUNDS;
    case 'G': return PUTTING_GREEN;
    case 'L': return TEE;
    case 'F': return PIN;
    default: return written;
  }
}

// Green rows keep their case, because 'v' is a slope. A written 'o' falls through to the default
// and is already the CUP glyph, so it marks the cup just as 'O' does.
char GreenCell(char written) {
  switch (written) {
    case 'F': return FRINGE;
    case 'S':
    case 's': return GREENSIDE_SAND;
    case 'O': return CUP;
    default: return written;
  }
}

// The last tee or pin written wins. A pin does not widen the green's box, so it may lie just
// outside it.
void NoteLandmark(HoleRec& hole, char written, int row, int col) {
  if (written == 'L') {
    hole.TeeRow = row;
    hole.TeeCol = col;
  } else if (written == 'F') {
    hole.PinRow = row;
    hole.PinCol = col;
  } else if (written == 'G') {
    hole.GreenLeft = std::min(hole.GreenLeft, col);
    hole.GreenTop = std::min(hole.GreenTop, row);
    hole.GreenRight = std::max(hole.GreenRight, col);
    hole.GreenBottom = std::max(hole.GreenBottom, row);
  }
}

// With no green on the map the box is still 9999 to -1 and the middle comes out as 4999, far off
// the grid. IsPlayable refuses such a hole by its GreenBottom.
int Middle(int first, int last) {
  return Round(Real(first) + Real(last - first) / 2.0f);
}

void PlaceCup(HoleRec& hole, GreenGrid& green) {
  if (hole.CupRow < 0) {
    // A pin two rows below the top of the green's box puts the cup in row 2 * 10.5 = 21.
    hole.CupRow = Round(Real(hole.PinRow - hole.GreenTop) * GREEN_CELLS_PER_MAP_CELL);
    hole.CupCol = Round(Real(hole.PinCol - hole.GreenLeft) * GREEN_CELLS_PER_MAP_CELL);
  }
  // The caller makes sure that the green has a row and a width above 0. Otherwise the upper bounds
  // would fall below the lower ones, which std::clamp does not allow.
  hole.CupRow = std::clamp(hole.CupRow, 0, hole.GreenRowCount - 1);
  // Columns count from 1, so a pin in the box's first column comes out as 0 and is moved to 1.
  // GreenWidth is the width as written and may exceed the grid.
  hole.CupCol = std::clamp(hole.CupCol, 1, std::min(hole.GreenWidth, MAP_ROW_CHARS));
  green.Put(hole.CupRow, hole.CupCol, CUP);
}

}  // namespace

std::string ScriptFile(std::string_view course, std::string_view folder) {
  return CourseFileName(course, folder, ".SCR");
}

std::string IndexFile(std::string_view course, std::string_view folder) {
  return CourseFileName(course, folder, ".NDX");
}

std::string CourseStatsFile(std::string_view course, std::string_view folder) {
  return CourseFileName(course, folder, ".STA");
}

bool IsComment(std::string_view line) {
  return Contains(Upper(line), "REM");
}

std::optional<std::string> FindCourseName(DosFile& script) {
  constexpr std::string_view KEYWORD = "NAME OF COURSE:";
  const Section head{.EndKeyword = GLOBALS.EndKeyword, .SkipsComments = true};
  for (const std::string& line : ReadSection(script, 0, head).value_or(Lines{})) {
    // Searched in an upper-case copy but cut from the line itself, so the name keeps its case.
    const std::size_t found = Upper(line).find(KEYWORD);
    // The character after the colon is dropped, blank or not.
    if (found != std::string::npos) return TrimLeft(After(line, found + KEYWORD.size() + 1));
  }
  return std::nullopt;
}

// Offset 0 means the start of the script here, not a missing section. If a club is given twice,
// the last distance above 0 stands.
bool ReadClubDistances(DosFile& script, long offset, ClubDistances& distances) {
  const std::optional<Lines> lines = ReadSection(script, offset, GLOBALS);
  if (!lines) return false;
  for (const std::string& written : *lines) {
    const std::string line = Upper(written);
    for (int club = 0; club < CLUB_COUNT; ++club) {
      const std::size_t found = line.find(CLUB_KEYWORDS[club]);
      if (found == std::string::npos) continue;
      const int yards = TextToInt(After(line, found + CLUB_KEYWORDS[club].size()));
      if (yards > 0) distances[club] = ToWord(yards);
    }
  }
  return true;
}

bool ReadDescription(DosFile& script, long offset, Description& text) {
  std::optional<Lines> lines = ReadHoleSection(script, offset, DESCRIPTION);
  if (!lines) return false;
  // The section is limited to as many lines as the text has, so this only pads. The empty lines
  // wipe out what an earlier hole left there.
  lines->resize(text.size());
  std::ranges::transform(*lines, text.begin(), [](std::string_view line) {
    return After(line, MARGIN).substr(0, HOLE_TEXT_CHARS);
  });
  return true;
}

bool ReadVariables(DosFile& script, long offset, HoleRec& hole) {
  const std::optional<Lines> lines = ReadHoleSection(script, offset, VARIABLES);
  if (!lines) return false;
  for (const std::string& written : *lines) {
    const std::string line = Upper(TrimRight(written));
    // Par is the last character of the line alone: "PAR: 4" gives 4.
    if (Contains(line, "PAR")) hole.Par = TextToInt(After(line, line.size() - 1));
    if (Contains(line, "WIND DIRECTION")) {
      // Only the last letter counts, so "NE" gives E; whatever is not S, E or W becomes N.
      hole.Wind = IsOneOf(line.back(), "SEW") ? line.back() : 'N';
    }
  }
  return true;
}

bool ReadLandscape(DosFile& script, long offset, HoleRec& hole, MapGrid& map) {
  const std::optional<Lines> lines = ReadHoleSection(script, offset, LANDSCAPE);
  if (!lines) return false;
  // Par and Wind survive, so ReadVariables may run before or after this. All else goes back to its
  // defaults, the green's size and cup included.
  hole = {.Par = hole.Par, .Wind = hole.Wind};
  map = {};
  for (const std::string& line : *lines) {
    const int row = hole.MapRowCount++;
    int col = 1;  // stays out of bounds, as the row's left frame
    // Leading blanks are indentation, not fairway: the first other character lands in column 2,
    // and blanks after it are fairway. A row has room for 79 written characters.
    for (char written : Upper(TrimLeft(TrimRight(line)))) {
      if (!MapGrid::Holds(row, ++col)) break;
      map.Put(row, col, MapCell(written));
      NoteLandmark(hole, written, row, col);
    }
  }
  if (hole.PinRow < 0) {
    hole.PinRow = Middle(hole.GreenTop, hole.GreenBottom);
    hole.PinCol = Middle(hole.GreenLeft, hole.GreenRight);
  }
  return true;
}

bool ReadGreen(DosFile& script, long offset, HoleRec& hole, GreenGrid& green) {
  const std::optional<Lines> lines = ReadHoleSection(script, offset, GREEN);
  if (!lines) return false;
  hole.GreenRowCount = hole.GreenWidth = 0;
  // Tells PlaceCup that no cup has been written, unless the loop finds one.
  hole.CupRow = -1;
  green = {};
  for (const std::string& line : *lines) {
    const int row = hole.GreenRowCount++;
    int col = 0;
    // Trailing blanks would be level ground and widen the green. Once trimmed, those cells stay
    // fringe, as the empty grid has them.
    for (char written : TrimRight(After(line, MARGIN))) {
      green.Put(row, ++col, GreenCell(written));
      if (GreenCell(written) != CUP) continue;
      hole.CupRow = row;
      hole.CupCol = col;
    }
    hole.GreenWidth = std::max(hole.GreenWidth, col);
  }
  if (hole.GreenWidth > 0) PlaceCup(hole, green);
  return true;
}

}  // namespace talvern
