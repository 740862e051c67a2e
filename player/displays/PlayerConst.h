#pragma once
// Constants of the player record shared by the rank boards and the store.
#include <cstdint>

namespace vh {

struct PlayerConst {
  // Time boards carry this minus the milliseconds; 0 means no result.
  static constexpr std::uint32_t RankMaxValue = 100000000;
};

struct PlayerLocalDataConst {
  // The subscription that grants the double-experience right.
  static constexpr const char* Subscribe_sub1pass = "sub1pass";
};

}  // namespace vh
