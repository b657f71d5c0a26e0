// Time: a steady clock for everything that is measured, the calendar for everything that is shown.
#pragma once

#include <chrono>
#include <cstdint>

namespace talvern {

using namespace std::chrono_literals;

using Duration = std::chrono::nanoseconds;
using Instant = std::chrono::time_point<std::chrono::steady_clock, Duration>;

inline constexpr Instant NEVER = Instant::max();

// One beat of the PC's timer, 18.2065 to the second.
inline constexpr Duration TICK = 54'925'439ns;

struct DateTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

Instant Now();

DateTime LocalTime();

// The time of day, in ticks since midnight.
std::int64_t TimeOfDay();

// When a pause that starts now is over. Pauses end on a tick and count from the last one, so a run
// of short pauses keeps an even pace however long the work between them takes.
inline Instant EndOfPause(Duration pause) {
  const Duration now = Now().time_since_epoch();
  return Instant((now / TICK + (pause + TICK - 1ns) / TICK) * TICK);
}

}  // namespace talvern
