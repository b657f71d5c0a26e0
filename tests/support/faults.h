// What the test and the library of tests/support/faults.cpp, preloaded into a program, share.
#pragma once

#include <array>

namespace talvern::testing {

// The file FAULT_COUNTER holds this.
struct FaultCounter {
  long Operations = 0;
  std::array<char, 32> Struck{};  // the name of the operation that went wrong
};

}  // namespace talvern::testing
