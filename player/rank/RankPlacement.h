#pragma once
// Places the player's own result into a board's list and answers the ranking text shown.
#include <cstdint>
#include <string>
#include <vector>

#include "player/rank/PlayerMiniInfo.h"
#include "player/rank/RankData.h"

namespace vh {

class RankPlacement {
 public:
  static constexpr const char* kOutOfList = "999+";

  // raw is the own result as the player record holds it, own.score the same on the board's
  // scale. In order: the server's entry at data.ranking with the same score → "N."; a
  // different score → that entry leaves the list; no result or not above the last of two or
  // more entries → "999+"; else own goes in after every entry scoring at least as much,
  // data.ranking points at it, "N". A ranking outside the list counts as −1.
  static std::string Place(std::vector<PlayerMiniInfo>& list, RankData& data, std::uint32_t raw, PlayerMiniInfo own);
};

}  // namespace vh
