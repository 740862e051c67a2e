#pragma once
// A game-event follower that writes the scene events it hears as lines: "enter:1",
// "find:1:key_a", "moon:1:3", "mission:1", "all:1", "leave:1:42" (seconds played), "watchad:0:1", "usehint:1".
#include <string>
#include <vector>

#include "core/events/FollowBase.h"

namespace vhtest {

class RecordingFollow : public vh::FollowBase {
 public:
  std::vector<std::string> lines;

  void OnSceneEnter(const vh::SceneInfo* info) override;
  void OnSceneLeave(const vh::SceneInfo* info) override;
  void OnSceneMissionCompleted(const vh::SceneInfo* info) override;
  void OnSceneAllCompleted(const vh::SceneInfo* info) override;
  void OnActorFindout(const vh::SceneInfo* info, std::string_view actorName) override;
  void OnMoonLevelUp(const vh::SceneInfo* info, int level) override;
  void OnWatchAd(vh::FollowWatchAdType type, const vh::SceneInfo* info) override;
  void OnUseHint(const vh::SceneInfo* info) override;
  void OnSwitchSceneTime() override { lines.push_back("switchtime"); }

  int Count(const std::string& prefix) const;
};

}  // namespace vhtest
