#pragma once
// A game-event follower that writes the player windows' events as lines: "watchad:6" (the
// advert type), "signin:3:2" (day, multiple), "check:OnThreeRewardInAutoCoin", "rename:Old:New",
// "dress:10006:10001" (part worn, part replaced).
#include <string>
#include <vector>

#include "core/events/FollowBase.h"

namespace vhtest {

class PlayerFollowRecorder : public vh::FollowBase {
 public:
  std::vector<std::string> lines;

  void OnWatchAd(vh::FollowWatchAdType type, const vh::SceneInfo*) override {
    lines.push_back("watchad:" + std::to_string(static_cast<int>(type)));
  }
  void OnSignIn(int type, int ad) override { lines.push_back("signin:" + std::to_string(type) + ":" + std::to_string(ad)); }
  void OnSpecifyCheckName(std::string_view checkname) override { lines.push_back("check:" + std::string(checkname)); }
  void OnPlayerRename(std::string_view oldName, std::string_view newName) override {
    lines.push_back("rename:" + std::string(oldName) + ":" + std::string(newName));
  }
  void OnAvatarDress(std::uint32_t itemId, std::uint32_t oldItem) override {
    lines.push_back("dress:" + std::to_string(itemId) + ":" + std::to_string(oldItem));
  }
};

}  // namespace vhtest
