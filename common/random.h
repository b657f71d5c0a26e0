#pragma once

#include <cstdint>

namespace talvern {

struct Random {
  std::uint64_t State = 0;
};

// Stirs the time of day into the state. It does not restart the sequence, so draws made within one
// tick still differ.
void Reseed(Random& random);

// Uniform in [0, 1).
float RandomFraction(Random& random);

// 0 to limit - 1.
int RandomBelow(Random& random, int limit);

}  // namespace talvern
