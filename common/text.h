// Text helpers. All text is code page 437.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace talvern {

// Without leading and trailing blanks and NULs.
std::string TrimBoth(std::string_view text);
// These two remove blanks only.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

constexpr Key Upper(Key key) {
  return key >= 'a' && key <= 'z' ? key - ('a' - 'A') : key;
}
std::string Upper(std::string_view text);

// A count below 1 gives an empty text.
std::string Repeated(char character, int count);
std::string Blanks(int count);

// Exactly `width` characters: filled with blanks on the right, or cut.
std::string Padded(std::string_view text, int width);
// Filled with blanks on the left, never cut.
std::string RightAligned(std::string_view text, int width);

// The text from that offset on; empty if it is no longer than that.
std::string_view After(std::string_view text, std::size_t offset);

constexpr int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Whether the key types one of these characters.
constexpr bool IsOneOf(Key key, std::string_view characters) {
  return key > 0 && characters.find(static_cast<char>(key)) != std::string_view::npos;
}

// False for control characters and for the keys that have no character.
constexpr bool IsPrintable(Key key) {
  return key >= ' ' && key != 127;
}
// With a blank for each control character.
std::string Printable(std::string_view text);

// Its own inverse. An empty key changes nothing.
std::string XorString(std::string_view text, std::string_view key);

// Breaks at blanks into at least one line; a word longer than the width is split at the width.
using WrapLines = std::vector<std::string>;
WrapLines WrapText(std::string_view text, int width);

// A text field of a record: always N characters, filled with blanks or cut.
template <int N>
class FixedText {
 public:
  static constexpr int WIDTH = N;

  constexpr FixedText() { characters_.fill(' '); }
  constexpr FixedText(std::string_view text) : FixedText() {
    std::ranges::copy(text.substr(0, N), characters_.begin());
  }
  constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}
  FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

  constexpr std::string_view View() const { return {characters_.data(), N}; }
  std::string Trimmed() const { return TrimBoth(View()); }
  bool IsBlank() const { return Trimmed().empty(); }

  bool operator==(const FixedText&) const = default;

 private:
  std::array<char, N> characters_{};
};

}  // namespace talvern
