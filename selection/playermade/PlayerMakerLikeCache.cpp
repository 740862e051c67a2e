/*
 * Holds the like data of one player at a time in a process-wide slot. Callers go through Current,
 * which empties the cache when the user id has changed, so one player's likes are not shown to
 * another.
 */
#include "selection/playermade/PlayerMakerLikeCache.h"

#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"

namespace vh {

namespace {

struct Slot {
  std::string userId;
  PlayerMakerLikeCache cache;
};

Slot& TheSlot() {
  static Slot slot;
  return slot;
}

}  // namespace

PlayerMakerLikeCache& PlayerMakerLikeCache::Current() {
  Slot& slot = TheSlot();
  const Player* player = CurrentPlayer();
  const std::string user = player ? player->UserId : std::string();
  if (user != slot.userId) {
    slot.userId = user;
    slot.cache = PlayerMakerLikeCache{};
  }
  return slot.cache;
}

void PlayerMakerLikeCache::Clear() { TheSlot() = Slot{}; }

bool PlayerMakerLikeCache::NeedsFetch(std::int64_t now, std::int64_t cachedTime) const {
  // With refrehtime 1000 and cachedTime 600, the data is still used at 1600 and fetched again at
  // 1601.
  return !LikeSceneData || !PlayerLikeData || refrehtime + cachedTime < now;
}

bool PlayerMakerLikeCache::Liked(const std::string& sceneName) const {
  if (!PlayerLikeData) return false;
  auto found = PlayerLikeData->find(sceneName);
  return found != PlayerLikeData->end() && found->second;
}

std::optional<int> PlayerMakerLikeCache::Count(const std::string& sceneName) const {
  // Keeps "not loaded" apart from "no likes": only a loaded table gives 0.
  if (!LikeSceneData) return std::nullopt;
  auto found = LikeSceneData->find(sceneName);
  return found != LikeSceneData->end() ? found->second : 0;
}

}  // namespace vh
