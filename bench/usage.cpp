#include "bench/usage.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace talvern::bench {
namespace {

std::ifstream ProcFile(pid_t process, const char* name) {
  std::ifstream file("/proc/" + std::to_string(process) + "/" + name);
  if (!file) throw std::runtime_error("process " + std::to_string(process) + " is gone");
  return file;
}

// Whole ticks of the kernel's clock, when it does not count to the nanosecond.
Duration ProcessorTicks(pid_t process) {
  std::ifstream file = ProcFile(process, "stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // the name may hold blanks
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  return std::chrono::seconds(user + system) / sysconf(_SC_CLK_TCK);
}

}  // namespace

Duration ProcessorTime(pid_t process) {
  std::ifstream file = ProcFile(process, "schedstat");
  long long nanoseconds = 0;
  if (file >> nanoseconds && nanoseconds > 0) return Duration(nanoseconds);
  return ProcessorTicks(process);
}

std::int64_t PeakMemory(pid_t process) {
  std::ifstream file = ProcFile(process, "status");
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
  }
  throw std::runtime_error("no peak memory for process " + std::to_string(process));
}

std::vector<double> CoreShares(const std::vector<pid_t>& processes, Duration window,
                               const std::function<void()>& meanwhile) {
  std::vector<Duration> before(processes.size());
  std::ranges::transform(processes, before.begin(), ProcessorTime);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < window) {
    meanwhile();
    std::this_thread::sleep_for(1ms);
  }
  const Duration elapsed = std::chrono::steady_clock::now() - start;
  std::vector<double> shares(processes.size());
  std::ranges::transform(processes, before, shares.begin(), [&](pid_t process, Duration earlier) {
    return std::chrono::duration<double>(ProcessorTime(process) - earlier) / elapsed;
  });
  return shares;
}

}  // namespace talvern::bench
