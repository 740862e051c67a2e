#include "platform/math/Random.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace engine {
namespace {

// Unseeded runs start from the clock, as each run of the game should differ.
class Xorshift128 {
 public:
  Xorshift128() { Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())); }

  // The four words are spread from the seed with the Mersenne Twister's initialisation step.
  void Seed(std::uint32_t seed) {
    mState[0] = seed;
    for (size_t i = 1; i < mState.size(); ++i) mState[i] = mState[i - 1] * 1812433253u + 1u;
  }

  std::uint32_t Next() {
    std::uint32_t t = mState[0] ^ (mState[0] << 11);
    mState[0] = mState[1];
    mState[1] = mState[2];
    mState[2] = mState[3];
    mState[3] = mState[3] ^ (mState[3] >> 19) ^ t ^ (t >> 8);
    return mState[3];
  }

 private:
  std::array<std::uint32_t, 4> mState{};
};

Xorshift128& Generator() {
  static Xorshift128 generator;
  return generator;
}

constexpr std::uint32_t kUnitBits = 0x7FFFFF;

}  // namespace

void Random::InitState(int seed) { Generator().Seed(static_cast<std::uint32_t>(seed)); }

int Random::Range(int min, int max) { return IntFromRaw(Generator().Next(), min, max); }

float Random::Range(float min, float max) { return FloatFromRaw(Generator().Next(), min, max); }

float Random::value() { return UnitFromRaw(Generator().Next()); }

int Random::IntFromRaw(std::uint32_t raw, int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  auto offset = static_cast<std::int64_t>((raw * span) >> 32);
  return static_cast<int>(min + offset);
}

// 23 bits divide exactly into a float, so both 0 and 1 are reachable.
float Random::UnitFromRaw(std::uint32_t raw) {
  return static_cast<float>(raw & kUnitBits) / static_cast<float>(kUnitBits);
}

float Random::FloatFromRaw(std::uint32_t raw, float min, float max) {
  float t = UnitFromRaw(raw);
  // This form gives exactly min at 0 and exactly max at 1, and cannot overflow; the clamp
  // catches a rounding step past either bound.
  float result = (1.0f - t) * min + t * max;
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

}  // namespace engine
