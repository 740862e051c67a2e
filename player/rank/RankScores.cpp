#include "player/rank/RankScores.h"

#include <cstdio>

#include "player/data/PlayerData.h"

namespace vh {

bool RankScores::IsTimeRank(int rankInfoId) { return rankInfoId > 0 && rankInfoId % 3 == 0; }

std::uint32_t RankScores::GetRankSvrScores(int rankInfoId, std::uint32_t scores) {
  if (!IsTimeRank(rankInfoId) || scores == 0) return scores;
  // A time past the scale's end would wrap to the top of the board.
  return scores >= kRankMaxValue ? 0 : kRankMaxValue - scores;
}

std::string RankScores::FormatScores(int rankInfoId, std::uint32_t scores) {
  if (!IsTimeRank(rankInfoId)) return std::to_string(scores);
  if (scores == 0) return "0";
  const std::uint32_t millis = scores >= kRankMaxValue ? 0 : kRankMaxValue - scores;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(PlayerData::UInt2Float(millis)));
  return text;
}

}  // namespace vh
