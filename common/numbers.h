// Arithmetic and number texts. Reals are float throughout: doubles would play a different game.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace talvern {

inline constexpr int LARGEST_WORD = std::numeric_limits<std::int16_t>::max();
inline constexpr int SMALLEST_WORD = std::numeric_limits<std::int16_t>::min();

// To the nearest integer, halves to the even neighbour. Defined for every real: what is too large
// gives a large integer, and what is no number gives 0.
int Round(float value);
int Floor(float value);

// An integer as a real, for the formulas.
constexpr float Real(int value) {
  return static_cast<float>(value);
}

// The nearest value that a 16-bit field can hold.
int ToWord(long value);

// Adds to a stored counter, which stops at its limit instead of wrapping.
void AddTo(int& counter, int amount = 1);

std::string IntToText(int value);
std::string LongToText(long value);
// Up to seven significant digits, and no zero before the point: 1.833333, .5, 0.
std::string RealToText(float value);
// A score to par: "Even", "+3" or "-2".
std::string ScoreText(int toPar);

// The decimal number that the text starts with, after any blanks, rounded; 0 if there is none.
int TextToInt(std::string_view text);

}  // namespace talvern
