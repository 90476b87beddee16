#pragma once
// The one seeded random source of the process. Headless runs seed it from --seed, so the same
// inputs give the same run. The generator and the draws are our own code (not <random>'s
// distributions, whose results differ between standard libraries).
#include <cstdint>

namespace rf {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t NextBits();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int RangeInt(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float RangeFloat(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1].
  static float Value();
};

}  // namespace rf
