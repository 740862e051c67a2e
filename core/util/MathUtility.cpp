/*
 * Tolerance tests, clamps and a line projection stand alone, while the random draws build on each
 * other: GetPartRandNum cuts down the shuffled list from GetRand.
 */
#include "core/util/MathUtility.h"

#include <algorithm>
#include <numeric>

namespace vh {

bool MathUtility::FloatEqualZero(float a) { return a > -0.000001f && a < 0.000001f; }

int MathUtility::Clamp(int v, int minv, int maxv) {
  if (v < minv) return minv;
  if (v > maxv) return maxv;
  return v;
}

float MathUtility::Clamp(float v, float minv, float maxv) {
  if (v < minv) return minv;
  if (v > maxv) return maxv;
  return v;
}

bool MathUtility::RandBool() { return engine::Random::value() > 0.5f; }

std::vector<int> MathUtility::GetRand(int amount) {
  std::vector<int> numbers(static_cast<std::size_t>(std::max(amount, 0)));
  std::iota(numbers.begin(), numbers.end(), 0);
  ListRandSort(numbers);
  return numbers;
}

std::optional<std::vector<int>> MathUtility::GetPartRandNum(int amount, int count) {
  if (amount < count) return std::nullopt;
  // For amount 5 and count 2, five numbers are shuffled and the first two kept.
  std::vector<int> numbers = GetRand(amount);
  numbers.resize(static_cast<std::size_t>(std::max(count, 0)));
  return numbers;
}

engine::Vector2 MathUtility::GetProjectOfPointToLine(engine::Vector2 p0, engine::Vector2 line0, engine::Vector2 line1) {
  const float dx = line1.x - line0.x;
  // A vertical line has no slope, so this case must leave before the division.
  if (FloatEqualZero(dx)) return {line0.x, p0.y};
  const float k = (line1.y - line0.y) / dx;
  // For p0 (0, 2) and a line through (0, 0) and (1, 1), k is 1, y is 2 / 2 = 1 and x is 0 - (1 -
  // 2) * 1 = 1.
  const float y = (k * p0.x + (line0.y - line0.x * k + k * k * p0.y)) / (k * k + 1);
  const float x = p0.x - (y - p0.y) * k;
  return {x, y};
}

}  // namespace vh
