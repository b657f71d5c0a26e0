/*
 * Reads each process's processor time before and after a window and divides the difference by the
 * real time between. A process that used 5 ms over 20 s has a share of 0.00025.
 */
#include "bench/usage.h"

#include <algorithm>
#include <thread>

#include "tests/support/process.h"

namespace talvern::bench {

std::vector<double> CoreShares(const std::vector<pid_t>& processes, Duration window,
                               const std::function<void()>& meanwhile) {
  std::vector<Duration> before(processes.size());
  std::ranges::transform(processes, before.begin(), testing::ProcessorTime);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < window) {
    meanwhile();
    std::this_thread::sleep_for(1ms);
  }
  // Measured anew, as the last round of meanwhile can run past the window.
  const Duration elapsed = std::chrono::steady_clock::now() - start;
  std::vector<double> shares(processes.size());
  std::ranges::transform(processes, before, shares.begin(), [&](pid_t process, Duration earlier) {
    return std::chrono::duration<double>(testing::ProcessorTime(process) - earlier) / elapsed;
  });
  return shares;
}

}  // namespace talvern::bench
