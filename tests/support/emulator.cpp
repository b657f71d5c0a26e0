/*
 * Keeps the screen that a stream of bytes would produce, with libvterm doing the terminal's work.
 * Feed turns a caller's code page into UTF-8 where needed and passes on whole glyphs; the queries
 * then read single cells back from the library's screen.
 */
#include "tests/support/emulator.h"

#include <vterm.h>

#include "common/hole.h"
#include "platform/cp437.h"

namespace talvern::testing {
namespace {

// The library counts rows and columns from 0, the callers here from 1.
VTermScreenCell CellOf(VTerm* terminal, int row, int col) {
  VTermScreenCell cell{};
  vterm_screen_get_cell(vterm_obtain_screen(terminal), {row - 1, col - 1}, &cell);
  return cell;
}

// A colour that is not given by its palette number, such as the terminal's own, becomes -1.
int PaletteNumber(const VTermColor& colour) {
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -1;
}

}  // namespace

Emulator::Emulator(Kind kind, int rows, int cols)
    : kind_(kind), terminal_(vterm_new(rows, cols), vterm_free) {
  vterm_set_utf8(terminal_.get(), 1);
  VTermScreen* screen = vterm_obtain_screen(terminal_.get());
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_reset(screen, 1);
}

void Emulator::Feed(std::string_view bytes) {
  constexpr std::string_view CLEAR = "\x1b[2J";
  std::string converted;
  if (kind_ == Kind::Caller) {
    for (char byte : bytes) {
      // Control codes go through as they are, except TREES, which is to be shown as a glyph.
      const bool isControl = CodeOf(byte) < ' ' && byte != TREES;
      converted += isControl ? std::string(1, byte) : ToUtf8({&byte, 1});
      // recent_ holds the last four bytes across calls, so a clearing sequence split between two
      // feeds is still recognised.
      if (recent_.size() == CLEAR.size()) recent_.erase(0, 1);
      if ((recent_ += byte) == CLEAR) converted += "\x1b[H";
    }
    bytes = converted;
  }
  // The library garbles a glyph that it is fed in two pieces.
  unfed_ += bytes;
  std::size_t whole = 0;
  // Stops before a glyph whose last bytes are still to come. After "a" and two of the three bytes
  // of ░, whole is 1 and the two bytes wait in unfed_.
  while (whole < unfed_.size() && whole + Utf8Length(unfed_[whole]) <= unfed_.size()) {
    whole += Utf8Length(unfed_[whole]);
  }
  vterm_input_write(terminal_.get(), unfed_.data(), whole);
  unfed_.erase(0, whole);
}

void Emulator::Resize(int rows, int cols) {
  vterm_set_size(terminal_.get(), rows, cols);
}

std::string Emulator::Text() const {
  int rows = 0;
  int cols = 0;
  vterm_get_size(terminal_.get(), &rows, &cols);
  std::string text;
  for (int row = 1; row <= rows; ++row) text += TextAt(row, 1, cols) + '\n';
  return text;
}

std::string Emulator::TextAt(int row, int col, int length) const {
  std::string text;
  for (int i = 0; i < length; ++i) {
    // An empty cell holds 0 and is read as a blank, so a row of text always has its full length.
    const char32_t glyph = CellOf(terminal_.get(), row, col + i).chars[0];
    AppendUtf8(text, glyph == 0 ? U' ' : glyph);
  }
  return text;
}

Emulator::Look Emulator::LookAt(int row, int col) const {
  const VTermScreenCell cell = CellOf(terminal_.get(), row, col);
  return {PaletteNumber(cell.fg), PaletteNumber(cell.bg), cell.attrs.bold != 0,
          cell.attrs.blink != 0};
}

}  // namespace talvern::testing
