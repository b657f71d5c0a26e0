// The ways in which both programs pass time and wait for other stations.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/wait.h"

namespace talvern {

// Thrown to unwind a program that has nobody left to work for.
struct HungUp {};

void LeaveIfHungUp();

// Lasts a whole number of ticks. After a hang-up it returns at once, so that the work in hand is
// finished rather than broken off.
void WaitSeconds(float seconds);

// Between two tries at something that another station holds.
inline constexpr Duration RETRY_PAUSE = 20ms;

// The one wait for other stations: repeats the attempt until it gives true. `between` runs after
// every failure and may throw to give up, as a hang-up does.
void RetryUntil(auto attempt, auto between, Duration pause = RETRY_PAUSE) {
  while (!attempt()) {
    between();
    SleepUntil(Now() + pause);
    LeaveIfHungUp();
  }
}

// Repeats the attempt for a limited time, hang-up or not, and gives its last result.
auto RetryFor(Duration patience, auto attempt) {
  for (const Instant deadline = Now() + patience;; Linger(RETRY_PAUSE)) {
    auto result = attempt();
    if (result || Now() >= deadline) return result;
  }
}

// A file that another station is building is known by its size. Looks once a second, and gives up
// with false when the file is still incomplete a second after that many polls.
[[nodiscard]] bool PollForSize(std::string_view name, std::int64_t completeSize, int polls);

}  // namespace talvern
