// How much of a core running processes take.
#pragma once

#include <sys/types.h>

#include <functional>
#include <vector>

#include "platform/clock.h"

namespace talvern::bench {

// The processor time that each of these takes over a window of real time, as a share of one core.
// `meanwhile` runs over and over until the window closes.
std::vector<double> CoreShares(const std::vector<pid_t>& processes, Duration window,
                               const std::function<void()>& meanwhile);

}  // namespace talvern::bench
