#pragma once
// How a board's results read. The server keeps every board so that higher is better: a time
// board holds 100000000 − the time in milliseconds, 0 meaning no result.
#include <cstdint>
#include <string>

namespace vh {

class RankScores {
 public:
  static constexpr std::uint32_t kRankMaxValue = 100000000;

  // Boards 3, 6, 9 and 12 hold times, lower being better.
  static bool IsTimeRank(int rankInfoId);
  // A raw result on the board's scale: a time t ≠ 0 → 100000000 − t, anything else as it is.
  static std::uint32_t GetRankSvrScores(int rankInfoId, std::uint32_t scores);
  // A score as shown: a count in decimal; a time in seconds with two decimals ("61.50"), "0"
  // for no result.
  static std::string FormatScores(int rankInfoId, std::uint32_t scores);
};

}  // namespace vh
