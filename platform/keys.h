// Keys as the PC reports them, and how they are read out of a terminal's byte sequences.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace talvern {

// A character's code, or minus the scan code of a key that has no character.
using Key = int;

inline constexpr Key KEY_BACKSPACE = 8;
inline constexpr Key KEY_TAB = 9;
inline constexpr Key KEY_ENTER = 13;
inline constexpr Key KEY_ESC = 27;
inline constexpr Key KEY_SHIFT_TAB = -15;
inline constexpr Key KEY_ALT_R = -19;
inline constexpr Key KEY_ALT_C = -46;
inline constexpr Key KEY_F1 = -59;
inline constexpr Key KEY_HOME = -71;
inline constexpr Key KEY_UP = -72;
inline constexpr Key KEY_PAGE_UP = -73;
inline constexpr Key KEY_LEFT = -75;
inline constexpr Key KEY_RIGHT = -77;
inline constexpr Key KEY_END = -79;
inline constexpr Key KEY_DOWN = -80;
inline constexpr Key KEY_PAGE_DOWN = -81;
inline constexpr Key KEY_INSERT = -82;
inline constexpr Key KEY_DELETE = -83;

struct DecodedKey {
  std::size_t Length = 0;    // bytes used; 0 while the sequence is unfinished
  std::optional<Key> Value;  // empty for a sequence that stands for no PC key
};

// Decodes the first key of some terminal input, which must not be empty.
DecodedKey DecodeKey(std::string_view input);

}  // namespace talvern
