/*
 * Runs the numbered cases of a fuzz test one after another until a count, a time limit or a single
 * chosen case is done, or until one fails. The seed and the number alone settle each case's random
 * stream, from which `make` draws first and `run` goes on drawing. The input goes to disk before
 * the case runs, and is deleted only at the end of a run without failures. A second thread times
 * the case under way; it shares the case's number and start with the loop under a mutex.
 */
#include "tests/fuzz/fuzz.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "tests/support/folder.h"
#include "tests/support/station.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::optional<long> Setting(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset. Text that does not begin with a number reads as 0.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::strtol(value, nullptr, 10);
}

// Each case's own stream of random numbers, from the seed and its number (splitmix64).
std::uint64_t CaseSeed(std::uint64_t seed, int number) {
  // Neighbouring cases differ by only 1 here; the shifts and multiplications, which wrap at 64
  // bits, spread that over the whole seed.
  std::uint64_t z = seed * 0x9E3779B97F4A7C15 + static_cast<std::uint64_t>(number);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

// Ends the program, naming the case, when one runs past the limit. No sanitizer sees an endless
// loop, and ctest would only say that the test timed out.
class Watchdog {
 public:
  explicit Watchdog(std::string name) : name_(std::move(name)), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_one();
    // The thread must have ended before the members it uses are destroyed.
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;

  void Starting(int number) {
    const std::lock_guard lock(mutex_);
    number_ = number;
    started_ = Clock::now();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!stopped_) {
      if (changed_.wait_until(lock, started_ + HANG_LIMIT) == std::cv_status::no_timeout) continue;
      // Starting moves the deadline without waking this thread. If one case starts at second 0 and
      // the next at 50, the thread wakes at 60, finds the deadline at 110 and waits again.
      if (stopped_ || Clock::now() < started_ + HANG_LIMIT) continue;
      std::cerr << name_ << ": case " << number_ << " has run for a minute and is taken as stuck"
                << std::endl;
      std::abort();
    }
  }

  std::string name_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopped_ = false;
  int number_ = 0;
  Clock::time_point started_ = Clock::now();
  // Declared last, because the thread starts in the constructor and uses the members above.
  std::thread thread_;
};

}  // namespace

void Fuzz(std::string_view name, int casesInCi, const std::function<std::string(FuzzCase)>& make,
          const std::function<void(const std::string& input, FuzzCase)>& run) {
  const std::optional<long> seconds = Setting("TALVERN_FUZZ_SECONDS");
  const std::optional<long> only = Setting("TALVERN_FUZZ_CASE");
  const std::uint64_t seed = Setting("TALVERN_FUZZ_SEED").value_or(1);
  const fs::path kept = fs::temp_directory_path() / (std::string(name) + ".case");
  const fs::path numberFile = fs::path(kept).concat("-number");
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + std::chrono::seconds(seconds.value_or(0));
  Watchdog watchdog{std::string(name)};

  int number = static_cast<int>(only.value_or(0));
  int ran = 0;
  // A chosen case goes before a time limit, and a time limit before the count.
  const auto more = [&] {
    if (only) return ran < 1;
    return seconds ? Clock::now() < end : number < casesInCi;
  };
  for (; more(); ++number, ++ran) {
    watchdog.Starting(number);
    Mutator random(CaseSeed(seed, number));
    const std::string input = make({number, random});
    WriteFile(kept, input);
    WriteFile(numberFile, std::to_string(number));
    {
      const TempFolder folder;
      ResetDevices();
      SCOPED_TRACE(std::string(name) + " case " + std::to_string(number) + ", input in " +
                   kept.string());
      run(input, {number, random});
    }
    if (::testing::Test::HasFailure()) return;
  }
  fs::remove(kept);
  fs::remove(numberFile);
  const std::chrono::duration<double> took = Clock::now() - start;
  std::cout << name << ": " << ran << " cases in " << took.count() << " s\n";
}

}  // namespace talvern::testing
