/*
 * Converts between reals, whole numbers and their texts, keeping results in range by clamping
 * before a value is narrowed. Floor and TextToInt both build on Round, and AddTo on ToWord, so
 * they share those limits.
 */
#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/text.h"

namespace talvern {

int Round(float value) {
  constexpr float LIMIT = 1e9f;
  return std::isnan(value) ? 0 : static_cast<int>(std::lrint(std::clamp(value, -LIMIT, LIMIT)));
}

int Floor(float value) {
  const int nearest = Round(value);
  // Round may land above the value, and then one is taken off: 2.7 gives 3, so the result is 2,
  // and -0.5 gives 0, so it is -1.
  return Real(nearest) > value ? nearest - 1 : nearest;
}

int ToWord(long value) {
  return static_cast<int>(std::clamp<long>(value, SMALLEST_WORD, LARGEST_WORD));
}

void AddTo(int& counter, int amount) {
  counter = ToWord(long{counter} + amount);
}

std::string IntToText(int value) {
  return LongToText(value);
}

std::string LongToText(long value) {
  return std::to_string(value);
}

std::string RealToText(float value) {
  std::array<char, 32> digits{};
  std::snprintf(digits.data(), digits.size(), "%.7G", static_cast<double>(value));
  std::string text = digits.data();
  // Needs the point, so that a plain 0 keeps its digit while -0.5 becomes -.5.
  if (text.starts_with("0.") || text.starts_with("-0.")) text.erase(text.find('0'), 1);
  return text;
}

std::string ScoreText(int toPar) {
  if (toPar == 0) return "Even";
  return std::string(toPar > 0 ? "+" : "") + IntToText(toPar);
}

int TextToInt(std::string_view text) {
  std::string number = TrimLeft(text);
  // Left to itself, strtof would also take "0x1F", "inf" and "nan".
  number.resize(std::min(number.size(), number.find_first_not_of("0123456789+-.Ee")));
  return Round(std::strtof(number.c_str(), nullptr));
}

}  // namespace talvern
