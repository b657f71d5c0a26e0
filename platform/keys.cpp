#include "platform/keys.h"

#include <algorithm>
#include <utility>

#include "platform/cp437.h"

namespace talvern {
namespace {

constexpr char RUBOUT = 127;

constexpr Key FunctionKey(int number) {
  return KEY_F1 - (number - 1);
}

// Sequences that end in a letter, after ESC [ or ESC O.
constexpr std::pair<int, Key> LETTER_KEYS[] = {
    {'A', KEY_UP},         {'B', KEY_DOWN},       {'C', KEY_RIGHT},      {'D', KEY_LEFT},
    {'H', KEY_HOME},       {'F', KEY_END},        {'Z', KEY_SHIFT_TAB},  {'M', KEY_ENTER},
    {'P', FunctionKey(1)}, {'Q', FunctionKey(2)}, {'R', FunctionKey(3)}, {'S', FunctionKey(4)}};

// Sequences of the form ESC [ number ~.
constexpr std::pair<int, Key> NUMBERED_KEYS[] = {
    {1, KEY_HOME},        {2, KEY_INSERT},      {3, KEY_DELETE},      {4, KEY_END},
    {5, KEY_PAGE_UP},     {6, KEY_PAGE_DOWN},   {7, KEY_HOME},        {8, KEY_END},
    {11, FunctionKey(1)}, {12, FunctionKey(2)}, {13, FunctionKey(3)}, {14, FunctionKey(4)},
    {15, FunctionKey(5)}, {17, FunctionKey(6)}, {18, FunctionKey(7)}, {19, FunctionKey(8)},
    {20, FunctionKey(9)}, {21, FunctionKey(10)}};

// The keyboard's three rows of letters, each with the scan code of its first key.
constexpr std::pair<std::string_view, int> LETTER_ROWS[] = {
    {"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};

std::optional<Key> Find(const auto& table, int code) {
  for (const auto& [known, key] : table) {
    if (known == code) return key;
  }
  return std::nullopt;
}

std::optional<Key> AltKey(char letter) {
  if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  for (const auto& [letters, firstScanCode] : LETTER_ROWS) {
    const std::size_t place = letters.find(letter);
    if (place != std::string_view::npos) return -(firstScanCode + static_cast<int>(place));
  }
  return std::nullopt;
}

DecodedKey DecodeControlSequence(std::string_view input) {
  if (input.starts_with("\x1b[[")) {  // F1 to F5 of the Linux console
    if (input.size() < 4) return {};
    if (input[3] < 'A' || input[3] > 'E') return {4, std::nullopt};
    return {4, FunctionKey(input[3] - 'A' + 1)};
  }
  const std::size_t last = input.find_first_not_of("0123456789:;<=>?", 2);
  if (last == std::string_view::npos) return {};
  if (CodeOf(input[last]) < ' ') return {last, std::nullopt};  // broken off by the next key
  if (input[last] != '~') return {last + 1, Find(LETTER_KEYS, input[last])};
  int number = 0;
  for (std::size_t i = 2; i < last && input[i] != ';'; ++i) {
    number = std::min(number * 10 + (input[i] - '0'), 100);
  }
  return {last + 1, Find(NUMBERED_KEYS, number)};
}

DecodedKey DecodeEscape(std::string_view input) {
  if (input.size() < 2) return {};
  if (input[1] == '[' || input[1] == 'O') return DecodeControlSequence(input);
  if (input[1] == KEY_TAB) return {2, KEY_SHIFT_TAB};  // the Linux console's
  if (const std::optional<Key> key = AltKey(input[1])) return {2, key};
  return {1, KEY_ESC};
}

DecodedKey DecodeCharacter(std::string_view input) {
  const std::size_t length = Utf8Length(input[0]);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == input.size()) return {};
    if ((CodeOf(input[i]) & 0xC0) != 0x80) return {i, std::nullopt};  // broken off by the next key
  }
  const std::optional<char> character = ToCp437(DecodeUtf8(input.substr(0, length)));
  // The glyphs that share a code with a control key must not act as that key.
  if (!character || CodeOf(*character) <= RUBOUT) return {length, std::nullopt};
  return {length, CodeOf(*character)};
}

}  // namespace

DecodedKey DecodeKey(std::string_view input) {
  if (input[0] == KEY_ESC) return DecodeEscape(input);
  if (input[0] == RUBOUT) return {1, KEY_BACKSPACE};
  if (input[0] == '\0') return {1, std::nullopt};
  if (CodeOf(input[0]) > RUBOUT) return DecodeCharacter(input);
  return {1, input[0]};
}

}  // namespace talvern
