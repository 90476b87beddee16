#include "engine/core/Random.h"

namespace rf {
namespace {

// xoshiro256** seeded through splitmix64: small, fast and the same on every platform.
struct Xoshiro {
  uint64_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Xoshiro& State() {
  static Xoshiro state = [] {
    Xoshiro seeded{};
    uint64_t x = 1;
    for (auto& word : seeded.s) word = SplitMix(x);
    return seeded;
  }();
  return state;
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& word : State().s) word = SplitMix(x);
}

uint64_t Random::NextBits() {
  uint64_t* s = State().s;
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int Random::RangeInt(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the draw unbiased enough for a game and branch-free.
  uint64_t draw = static_cast<uint64_t>((static_cast<unsigned __int128>(NextBits()) * span) >> 64);
  return static_cast<int>(minInclusive + static_cast<int64_t>(draw));
}

float Random::Value() {
  // 24 random bits over [0, 2^24] inclusive of both ends.
  return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::RangeFloat(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace rf
