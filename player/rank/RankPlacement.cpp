/*
 * Fits the player's own result into a list that must already run from the highest score to the
 * lowest. The list and data.ranking change together, so the index keeps pointing at the player's
 * entry or is -1.
 */
#include "player/rank/RankPlacement.h"

#include "platform/log/Debug.h"

namespace vh {

std::string RankPlacement::Place(std::vector<PlayerMiniInfo>& list, RankData& data, std::uint32_t raw, PlayerMiniInfo own) {
  // Comes first because the index is used unchecked below.
  if (data.ranking < -1 || data.ranking >= static_cast<std::int32_t>(list.size())) {
    engine::Debug::LogWarning("Rank: ranking " + std::to_string(data.ranking) + " is outside the list of " +
                              std::to_string(list.size()) + "; counted as not listed");
    data.ranking = -1;
  }
  if (data.ranking != -1) {
    const auto k = static_cast<std::size_t>(data.ranking);
    if (list[k].score == own.score) return std::to_string(k + 1) + ".";
    list.erase(list.begin() + data.ranking);
    data.ranking = -1;
  }
  // A time board's "no result this week" is a raw value of 100000000, score 0: it places
  // nobody, as a raw 0 does.
  const bool noResult = raw == 0 || own.score == 0;
  // With fewer than two entries any real result gets in: 300 after a lone 500 gives "2".
  if ((list.size() >= 2 && (noResult || own.score <= list.back().score)) || (list.size() < 2 && noResult))
    return kOutOfList;
  std::size_t at = 0;
  // Searches from the end, so ties go behind: 700 against 900, 700, 700, 500 stops at index 2, is
  // inserted at 3 and gives "4".
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i].score >= own.score) {
      at = i + 1;
      break;
    }
  own.ranking = static_cast<std::uint32_t>(at);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(own));
  data.ranking = static_cast<std::int32_t>(at);
  return std::to_string(at + 1);
}

}  // namespace vh
