#pragma once
// A table-driven random generator: every draw reads the next value of one shared table of
// 15-bit numbers, the "RandomArray" text of bundle group "gamerandom". Each generator keeps
// its own position. Main thread only.
#include <cstdint>
#include <string_view>
#include <vector>

namespace vh {

class GameRandom {
 public:
  static constexpr const char* GroupName = "gamerandom";
  static constexpr const char* RandomArrayName = "RandomArray";
  static constexpr std::uint16_t kTableSize = 32768;

  // Loads the table from its bundle once per run; later calls do nothing.
  void Initial();

  // Replaces the table with the little-endian 16-bit values of the bytes (an odd last byte is
  // not used); Initial reads the bundle's text through it.
  static void LoadRandomArray(std::string_view bytes);
  static const std::vector<std::uint16_t>& RandomArray();

  void setSeed(std::uint16_t seed);
  // The next table value itself.
  std::uint32_t getUInt32Random();
  // A value from min to max.
  std::uint32_t getUInt32Random(std::uint16_t min, std::uint16_t max);
  float getFloatRandom(float min, float max);

 private:
  static std::vector<std::uint16_t>& Table();
  // The value at the position, which then moves on and wraps from 32767 to 0.
  std::uint16_t Next();

  std::uint16_t mSeed = 0;
};

}  // namespace vh
