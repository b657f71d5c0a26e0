/*
 * Each draw advances the 64-bit state and mixes it into fresh bits, which become a fraction and
 * then a whole number.
 */
#include "common/random.h"

#include "common/numbers.h"
#include "platform/clock.h"

namespace talvern {
namespace {

// The SplitMix64 sequence.
std::uint64_t NextBits(Random& random) {
  std::uint64_t bits = random.State += 0x9E37'79B9'7F4A'7C15;
  bits = (bits ^ bits >> 30) * 0xBF58'476D'1CE4'E5B9;
  bits = (bits ^ bits >> 27) * 0x94D0'49BB'1331'11EB;
  return bits ^ bits >> 31;
}

}  // namespace

void Reseed(Random& random) {
  random.State = NextBits(random) ^ static_cast<std::uint64_t>(TimeOfDay());
}

float RandomFraction(Random& random) {
  constexpr int FLOAT_BITS = 24;
  // A float holds 24 significant bits, so these convert exactly and the quotient stays below 1;
  // more bits could round up to it.
  return static_cast<float>(NextBits(random) >> (64 - FLOAT_BITS)) / Real(1 << FLOAT_BITS);
}

int RandomBelow(Random& random, int limit) {
  return Floor(Real(limit) * RandomFraction(random));
}

}  // namespace talvern
