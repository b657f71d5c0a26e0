// The local screen and keyboard. Programs write cells; the terminal is brought up to date whenever
// they wait. Rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.h"

namespace talvern {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLS = 80;

// Foreground in the low four bits, background in the next three, blink in the top one.
using Attribute = std::uint8_t;
inline constexpr Attribute GREY_ON_BLACK = 0x07;

struct Cell {
  char Glyph = ' ';
  Attribute Attr = GREY_ON_BLACK;

  bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

struct Cursor {
  int Row = 1;
  int Col = 1;
  CursorShape Shape = CursorShape::Hidden;

  bool operator==(const Cursor&) const = default;
};

// Outside the screen a write does nothing and a read gives a blank.
void PutCell(int row, int col, Cell cell);
Cell GetCell(int row, int col);
std::string RowText(int row);

// Blanks every cell and puts the cursor in the top left corner.
void ClearConsole(Attribute attr = GREY_ON_BLACK);

Cursor GetCursor();
void MoveCursor(int row, int col);
void SetCursorShape(CursorShape shape);

// The next key typed, without waiting for one.
std::optional<Key> TakeKey();

void SoundBell();

// What the video services would say of the adapter.
struct DisplayReport {
  struct EgaInformation {
    bool ColourMode = false;
    bool BothSwitchesSet = false;
  };
  bool MonoController = false;  // the CRT controller is at the monochrome port
  bool HerculesRetrace = false;
  std::optional<int> CombinationCode;  // the active display, if that service answers
  std::optional<EgaInformation> Ega;
};

DisplayReport ReportDisplay();

// What Ctrl-C typed on the terminal does.
enum class ControlC { Stops, IsAKey };

// Owns the terminal on standard input and output, if there is one, and catches the signals that ask
// the program to stop. When it goes, the terminal is put back and whatever text the screen still
// holds is left behind as a parting message (on standard error if there is no terminal).
class Terminal {
 public:
  explicit Terminal(ControlC controlC = ControlC::Stops);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
};

bool HasTerminal();

}  // namespace talvern
