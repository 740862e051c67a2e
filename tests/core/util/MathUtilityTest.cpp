/*
 * Pins the edge cases of the MathUtility helpers: tolerance limits, crossed bounds, empty input
 * and lines without a finite slope. Results of the random helpers are checked by content and never
 * by order, so those tests hold whatever sequence the generator produces.
 */
#include "core/util/MathUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

using ::testing::UnorderedElementsAre;
using vh::MathUtility;

TEST(MathUtilityTest, FloatEqualZeroHasAnExclusiveMillionthBound) {
  EXPECT_FALSE(MathUtility::FloatEqualZero(0.000001f));
  EXPECT_FALSE(MathUtility::FloatEqualZero(-0.000001f));
  EXPECT_TRUE(MathUtility::FloatEqualZero(0.0000009f));
  EXPECT_TRUE(MathUtility::FloatEqualZero(-0.0000009f));
  // Equal tolerates a difference of about 0.0000005, which is below the millionth, but not one of
  // about 0.00001.
  EXPECT_TRUE(MathUtility::Equal(1.0f, 1.0000005f));
  EXPECT_FALSE(MathUtility::Equal(1.0f, 1.00001f));
}

TEST(MathUtilityTest, ClampPrefersMinWhenBoundsCross) {
  EXPECT_EQ(MathUtility::Clamp(5, 0, 3), 3);
  EXPECT_EQ(MathUtility::Clamp(-1, 0, 3), 0);
  EXPECT_EQ(MathUtility::Clamp(2, 0, 3), 2);
  // With min 4 and max 1 no value fits both bounds: 5 is above the maximum and becomes 1, while 0
  // is below the minimum and becomes 4.
  EXPECT_EQ(MathUtility::Clamp(5, 4, 1), 1);
  EXPECT_EQ(MathUtility::Clamp(0, 4, 1), 4);
  EXPECT_FLOAT_EQ(MathUtility::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
}

TEST(MathUtilityTest, ShufflesKeepEveryEntry) {
  engine::Random::InitState(7);
  EXPECT_THAT(MathUtility::GetRand(5), UnorderedElementsAre(0, 1, 2, 3, 4));
  EXPECT_TRUE(MathUtility::GetRand(0).empty());

  std::vector<char> list{'a', 'b', 'c', 'd'};
  MathUtility::GetRand(list);
  EXPECT_THAT(list, UnorderedElementsAre('a', 'b', 'c', 'd'));
  std::array<int, 3> array{1, 2, 3};
  MathUtility::GetRand(array);
  EXPECT_THAT(array, UnorderedElementsAre(1, 2, 3));
  MathUtility::ListRandSort(list);
  EXPECT_THAT(list, UnorderedElementsAre('a', 'b', 'c', 'd'));
}

TEST(MathUtilityTest, PartRandNumNeedsEnoughNumbers) {
  // Five distinct numbers cannot come from the three values 0 to 2, so the result is an empty
  // optional. Asking for exactly as many as exist is still allowed.
  EXPECT_FALSE(MathUtility::GetPartRandNum(3, 5).has_value());
  EXPECT_THAT(MathUtility::GetPartRandNum(5, 5).value(), UnorderedElementsAre(0, 1, 2, 3, 4));
  const std::vector<int> part = MathUtility::GetPartRandNum(10, 3).value();
  ASSERT_EQ(part.size(), 3u);
  for (int n : part) EXPECT_TRUE(n >= 0 && n < 10);
  // A set drops duplicates, so a size of 3 proves that the drawn numbers are distinct.
  EXPECT_EQ(std::set<int>(part.begin(), part.end()).size(), 3u);
}

struct ProjectionCase {
  engine::Vector2 point, line0, line1, expected;
};

TEST(MathUtilityTest, ProjectionIsTheFootOfThePerpendicular) {
  const ProjectionCase cases[] = {
      {{2, 5}, {1, 0}, {1, 10}, {1, 5}},   // vertical line
      {{2, 5}, {0, 0}, {10, 0}, {2, 0}},   // horizontal line
      {{0, 2}, {0, 0}, {2, 2}, {1, 1}},    // diagonal
      {{3, 1}, {0, 1}, {2, 3}, {1.5f, 2.5f}},  // offset diagonal
  };
  for (const ProjectionCase& c : cases) {
    const engine::Vector2 foot = MathUtility::GetProjectOfPointToLine(c.point, c.line0, c.line1);
    EXPECT_NEAR(foot.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(foot.y, c.expected.y, 1e-5f);
  }
}

}  // namespace
