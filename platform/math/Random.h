#pragma once
// The engine's random generator: one xorshift128 stream shared by the game, seedable so that a
// run can be replayed. Main thread only.
#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the stream; the same seed gives the same numbers.
  static void InitState(int seed);

  // An integer from min up to but not including max; min itself when max <= min.
  static int Range(int min, int max);
  // A float from min to max, both included.
  static float Range(float min, float max);
  // A float from 0 to 1, both included.
  static float value();

  // How one raw 32-bit draw becomes a result; the draws above use these.
  static int IntFromRaw(std::uint32_t raw, int min, int max);
  static float UnitFromRaw(std::uint32_t raw);
  static float FloatFromRaw(std::uint32_t raw, float min, float max);
};

}  // namespace engine
