/*
 * Splits the seconds left until the board is cleared into days, hours and minutes.
 */
#include "player/rank/RankData.h"

namespace vh {

bool RankData::RefreshTime(std::int64_t now) {
  const std::int64_t remaining = refreshTime - now;
  if (remaining < 0) return false;
  // 93784 seconds give 1 day, 2 hours and 3 minutes; the last 4 seconds are dropped.
  RefreshDay = static_cast<std::int32_t>(remaining / 86400);
  RefreshHour = static_cast<std::int32_t>(remaining % 86400 / 3600);
  RefreshMinute = static_cast<std::int32_t>(remaining % 86400 % 3600 / 60);
  return true;
}

}  // namespace vh
