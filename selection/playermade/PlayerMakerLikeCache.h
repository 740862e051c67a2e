#pragma once
// The like counts of the player-made scenes and whether this player liked each one, as the game
// server told them last: kept for the whole run and shared by every opening of the list, dropped
// when another player is current.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vh {

class PlayerMakerLikeCache {
 public:
  // Unix seconds of the last answered fetch, whatever its outcome.
  std::int64_t refrehtime = 0;
  // Scene name -> like count; none until a fetch succeeds.
  std::optional<std::map<std::string, int>> LikeSceneData;
  // Scene name -> liked by this player; none until a fetch succeeds.
  std::optional<std::map<std::string, bool>> PlayerLikeData;

  // The current player's cache; a fresh one when the player changed since the last call.
  static PlayerMakerLikeCache& Current();
  // Forgets everything (a fresh process, for tests).
  static void Clear();

  // A map is missing or the last fetch is more than cachedTime seconds old.
  bool NeedsFetch(std::int64_t now, std::int64_t cachedTime) const;
  bool Liked(const std::string& sceneName) const;
  std::optional<int> Count(const std::string& sceneName) const;
};

}  // namespace vh
