/*
 * Reads the system's steady clock for measuring and its calendar clock for local time.
 */
#include "platform/clock.h"

#include "platform/system.h"

namespace talvern {

Instant Now() {
  return std::chrono::steady_clock::now();
}

DateTime LocalTime() {
  return ToDateTime(std::time(nullptr));
}

std::int64_t TimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const DateTime local = ToDateTime(now.tv_sec);
  // The division drops the unfinished tick: one second after midnight is 18.
  return (local.Hour * 1h + local.Minute * 1min + local.Second * 1s + now.tv_nsec * 1ns) / TICK;
}

}  // namespace talvern
