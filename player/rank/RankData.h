#pragma once
// The player's state on one board: the whole "LoadRankReq" reply as the mapper reads it, and
// the time left until the weekly board is cleared.
#include <cstdint>
#include <tuple>

#include "platform/data/JsonMembers.h"

namespace vh {

struct RankData {
  // The player's index in the returned list, −1 when not in it.
  std::int32_t ranking = -1;
  // 1 for a board cleared weekly.
  std::int32_t clearable = 0;
  std::int32_t preRanking = 0;
  // 1 while last week's award can be claimed.
  std::int32_t preAward = 0;
  // Unix seconds at which the board is cleared next.
  std::int64_t refreshTime = 0;

  std::int32_t RefreshDay = 0;
  std::int32_t RefreshHour = 0;
  std::int32_t RefreshMinute = 0;

  // Days, hours and minutes until refreshTime; false (values kept) once it has passed.
  bool RefreshTime(std::int64_t now);

  static constexpr auto JsonMembers() {
    return std::tuple{engine::JsonField("ranking", &RankData::ranking), engine::JsonField("clearable", &RankData::clearable),
                      engine::JsonField("preRanking", &RankData::preRanking), engine::JsonField("preAward", &RankData::preAward),
                      engine::JsonField("refreshTime", &RankData::refreshTime)};
  }
};

}  // namespace vh
