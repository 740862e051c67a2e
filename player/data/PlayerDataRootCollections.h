#pragma once
// The save root: the player record and the achievement object, written as one JSON object of
// two texts. That object is both the player save file's content and the server's "dataRoot".
#include <optional>
#include <string>

#include "platform/data/JsonData.h"
#include "platform/data/JsonResult.h"

namespace vh {

class PlayerData;

class PlayerDataRootCollections {
 public:
  static constexpr const char* kPlayerDataMember = "PlayerData";
  static constexpr const char* kAchievementDataMember = "AchievementData";
  static constexpr const char* kLocalDataMember = "LocalData";

  PlayerDataRootCollections() = default;
  PlayerDataRootCollections(vh::PlayerData* playerData, engine::JsonData* achievementData)
      : mPlayerData(playerData), mAchievementData(achievementData) {}

  void Initial(vh::PlayerData* playerData, engine::JsonData* achievementData) {
    mPlayerData = playerData;
    mAchievementData = achievementData;
  }

  // The texts as read from a save root; absent when the root lacks them.
  std::optional<std::string> PlayerData;
  std::optional<std::string> AchievementData;
  std::optional<std::string> LocalData;

  // Reads a save root; members of other names are skipped, a member that is not a text is an
  // error.
  [[nodiscard]] static engine::JsonResult<PlayerDataRootCollections> FromJsonData(const engine::JsonData& root);
  [[nodiscard]] static engine::JsonResult<PlayerDataRootCollections> FromJson(std::string_view text);

  // Refills the kept outgoing object: the record's text made afresh, the achievement object's
  // held text. Without the two links the members stay as they were.
  const engine::JsonData& ToNetJsonData();
  // The kept outgoing object as last refilled, untouched; HasNetJsonData is false before the
  // first refill.
  bool HasNetJsonData() const { return NetDataRoot.IsObject(); }
  const engine::JsonData& NetJsonData() const { return NetDataRoot; }

 private:
  template <class Node>
  [[nodiscard]] static engine::JsonResult<PlayerDataRootCollections> FromNode(const Node& root);

  vh::PlayerData* mPlayerData = nullptr;
  engine::JsonData* mAchievementData = nullptr;
  engine::JsonData mLocalData;
  engine::JsonData NetDataRoot;
};

}  // namespace vh
