#pragma once
// A game-event follower that writes the player windows' events as lines: "watchad:6" (the
// advert type), "signin:3:2" (day, multiple), "check:OnThreeRewardInAutoCoin".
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
};

}  // namespace vhtest
