#pragma once
// The classic logic of the reward scenes: the mission's count of finds completes the whole
// scene at once, with no mission step and no moon report.
#include "scene/logic/SceneLogic.h"

namespace vh {

class SceneRewardLogic : public SceneLogic {
 public:
  static constexpr const char* kTypeName = "SceneRewardLogic";
  static constexpr const char* kResultLog = "Reward scene result: ";

  SceneRewardLogic() { ShowHintFindoutButton = true; }

 protected:
  void CheckMission(Actor* actor) override;
  // Logs the result line (for the headless plays), then the classic all-found step.
  void OnPostAllCompleted() override;
};

}  // namespace vh
