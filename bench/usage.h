// What running processes take of the machine, as the kernel counts it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/clock.h"

namespace talvern::bench {

// Processor time so far, of a program with one thread.
Duration ProcessorTime(pid_t process);

// The most resident memory it has had, in bytes.
std::int64_t PeakMemory(pid_t process);

// The processor time that each of these takes over a window of real time, as a share of one core.
// `meanwhile` runs over and over until the window closes.
std::vector<double> CoreShares(const std::vector<pid_t>& processes, Duration window,
                               const std::function<void()>& meanwhile);

}  // namespace talvern::bench
