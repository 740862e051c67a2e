#pragma once
// Float comparison, clamping, shuffles on the engine's random generator, and a point-to-line
// projection.
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/math/Random.h"
#include "platform/math/Vector2.h"

namespace vh {

class MathUtility {
 public:
  static constexpr double e = 2.718281828459045;

  // True when -0.000001 < a < 0.000001.
  static bool FloatEqualZero(float a);
  static bool Equal(float a, float b) { return FloatEqualZero(a - b); }
  static int Clamp(int v, int minv, int maxv);
  static float Clamp(float v, float minv, float maxv);
  static bool RandBool();

  // Visits every index in order and swaps it with a random one.
  template <std::ranges::random_access_range Range>
  static void ListRandSort(Range& items) {
    const int count = static_cast<int>(std::ranges::size(items));
    for (int i = 0; i < count; ++i) {
      const int j = engine::Random::Range(0, count);
      if (j != i) std::swap(items[i], items[j]);
    }
  }

  // 0 to amount - 1, shuffled.
  static std::vector<int> GetRand(int amount);
  // The first count of 0 to amount - 1 shuffled; nothing when amount < count.
  static std::optional<std::vector<int>> GetPartRandNum(int amount, int count);

  // As many random pair swaps as there are entries; a pair may be one entry twice.
  template <std::ranges::random_access_range Range>
  static void GetRand(Range& items) {
    const int count = static_cast<int>(std::ranges::size(items));
    for (int n = 0; n < count; ++n) {
      const int a = engine::Random::Range(0, count);
      const int b = engine::Random::Range(0, count);
      std::swap(items[a], items[b]);
    }
  }

  // The foot of the perpendicular from p0 to the line through line0 and line1.
  static engine::Vector2 GetProjectOfPointToLine(engine::Vector2 p0, engine::Vector2 line0, engine::Vector2 line1);
};

}  // namespace vh
