// A fuzzer as a test: case after case of damaged input, each made from its number alone, so that a
// case that fails can be run again by itself.
//
// In CI each fuzzer runs its few cases in seconds. By hand these variables change that:
//   TALVERN_FUZZ_SECONDS=N  runs each fuzzer for N seconds instead
//   TALVERN_FUZZ_SEED=N     draws other cases (the default is 1)
//   TALVERN_FUZZ_CASE=N     runs only case N
// The input of the case under way is kept in TMPDIR as NAME.case, and its number as
// NAME.case-number, so that a crash leaves them behind.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "tests/fuzz/mutator.h"

namespace talvern::testing {

struct FuzzCase {
  int Number = 0;
  Mutator& Random;
};

// A case that runs for longer than this is stuck, and ends the test program.
inline constexpr auto HANG_LIMIT = std::chrono::seconds(60);

// Each case gets a new current folder and fresh test devices. `make` gives the case's input, and
// `run` takes it; the fuzzer stops at the first case that fails.
void Fuzz(std::string_view name, int casesInCi, const std::function<std::string(FuzzCase)>& make,
          const std::function<void(const std::string& input, FuzzCase)>& run);

}  // namespace talvern::testing
