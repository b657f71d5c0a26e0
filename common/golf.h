// The shape of the game that every file and both programs agree on.
#pragma once

#include <array>

namespace talvern {

inline constexpr int MAX_ROUNDS = 4;
inline constexpr int HOLES_PER_ROUND = 18;
inline constexpr int PRIZE_PLACES = 4;

inline constexpr int CLUB_COUNT = 13;  // numbered from the driver down to the sand wedge
inline constexpr int DRIVER = 0;
inline constexpr int PITCHING_WEDGE = 11;
inline constexpr int SAND_WEDGE = 12;

// Yards at full power, by club number.
using ClubDistances = std::array<int, CLUB_COUNT>;

// Unnamed is three or more under par without being a hole in one: nothing counts it.
enum class ScoreClass { HoleInOne, Unnamed, Eagle, Birdie, Par, Bogey, Other };

constexpr ScoreClass ClassifyScore(int strokes, int par) {
  if (strokes == 1) return ScoreClass::HoleInOne;
  switch (strokes - par) {
    case -2: return ScoreClass::Eagle;
    case -1: return ScoreClass::Birdie;
    case 0: return ScoreClass::Par;
    case 1: return ScoreClass::Bogey;
    default: return strokes > par ? ScoreClass::Other : ScoreClass::Unnamed;
  }
}

// The counter for that class in a player's or a hole's record; null if neither keeps one.
constexpr int* CounterFor(auto& record, ScoreClass score) {
  switch (score) {
    case ScoreClass::Eagle: return &record.Eagles;
    case ScoreClass::Birdie: return &record.Birdies;
    case ScoreClass::Par: return &record.Pars;
    case ScoreClass::Bogey: return &record.Bogies;
    case ScoreClass::Other: return &record.Others;
    default: return nullptr;
  }
}

// Not a true mean, on purpose: the latest value weighs as much as all the earlier ones.
constexpr float RunningAverage(float average, int latest) {
  const auto value = static_cast<float>(latest);
  return average == 0.0f ? value : (value + average) / 2.0f;
}

}  // namespace talvern
