/*
 * Checks the seeded random numbers on two levels. The FromRaw functions are given chosen 32-bit
 * inputs, since drawn numbers would hardly ever hit the exact ends of a range; Range and value are
 * then drawn many times and checked against their bounds. The generator is static state shared by
 * the tests, so those that draw call InitState first.
 */
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Seeds anew on each call, so two calls in one comparison do not disturb each other, whichever
// runs first.
std::vector<int> Draws(int seed, int count) {
  Random::InitState(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 1000000));
  return draws;
}

TEST(RandomTest, SameSeedSameNumbers) {
  EXPECT_EQ(Draws(42, 50), Draws(42, 50));
  EXPECT_NE(Draws(42, 50), Draws(43, 50));
  EXPECT_EQ(Draws(-7, 20), Draws(-7, 20));
  EXPECT_EQ(Draws(0, 20), Draws(0, 20));

  Random::InitState(999);
  float first = Random::value();
  Random::InitState(999);
  EXPECT_EQ(Random::value(), first);
}

TEST(RandomTest, IntegerMappingExcludesMaxAtTheRawExtremes) {
  struct Case {
    int min, max;
  };
  // From INT_MIN to INT_MAX the width is 2^32 - 1, which overflows a signed int. In {0, 1} the
  // only result is 0, so both raw ends must give it.
  const Case cases[] = {{0, 1}, {0, 10}, {-5, 5}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(Random::IntFromRaw(0, c.min, c.max), c.min) << c.min << ".." << c.max;
    EXPECT_EQ(Random::IntFromRaw(UINT32_MAX, c.min, c.max), c.max - 1) << c.min << ".." << c.max;
  }
}

TEST(RandomTest, IntegerRangeGivesMinWhenMaxIsNotAbove) {
  Random::InitState(1);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed bounds are not swapped: the first argument comes back, 3 and not 1.
    EXPECT_EQ(Random::Range(3, 1), 3);
  }
}

TEST(RandomTest, IntegerRangeReachesEveryValueAndNeverMax) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int n = Random::Range(-2, 3);
    ASSERT_GE(n, -2);
    ASSERT_LT(n, 3);
    seen.insert(n);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, UnitMappingIncludesBothBounds) {
  EXPECT_EQ(Random::UnitFromRaw(0), 0.0f);
  EXPECT_EQ(Random::UnitFromRaw(0x7FFFFF), 1.0f);
  EXPECT_EQ(Random::UnitFromRaw(UINT32_MAX), 1.0f);
  // 0x7FFFFF is 2^23 - 1, the low 23 bits set. One less must still be distinct from 1, which a
  // float's 24 bits of precision allow.
  EXPECT_LT(Random::UnitFromRaw(0x7FFFFE), 1.0f);
  EXPECT_GT(Random::UnitFromRaw(1), 0.0f);
}

TEST(RandomTest, FloatMappingGivesExactlyEachBoundAtTheRawExtremes) {
  struct Case {
    float min, max;
  };
  // These break simple formulas: the width from -3.0e38 to 3.0e38 exceeds the largest float, and
  // next to 3.0e38 a minimum of 1.0e-30 is lost in rounding. In {5, -5} raw 0 still gives the
  // first bound, 5.
  const Case cases[] = {{0, 1}, {-3.5f, 2.25f}, {0.1f, 0.7f}, {5, -5}, {-3.0e38f, 3.0e38f}, {1.0e-30f, 3.0e38f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Random::FloatFromRaw(0, c.min, c.max), c.min) << c.min << ".." << c.max;
    EXPECT_EQ(Random::FloatFromRaw(0x7FFFFF, c.min, c.max), c.max) << c.min << ".." << c.max;
  }
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
  struct Case {
    float min, max;
  };
  const Case cases[] = {{0, 1}, {-3.5f, 2.25f}, {10, 10}, {5, -5}, {-3.0e38f, 3.0e38f}};
  Random::InitState(11);
  for (const Case& c : cases) {
    // The pair {5, -5} is reversed, so the bounds are sorted before comparing.
    float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
    for (int i = 0; i < 1000; ++i) {
      float f = Random::Range(c.min, c.max);
      ASSERT_GE(f, low) << c.min << ".." << c.max;
      ASSERT_LE(f, high) << c.min << ".." << c.max;
    }
  }
  for (int i = 0; i < 1000; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

}  // namespace
}  // namespace engine
