#pragma once
// The day/night treater of the timed day-and-night scenes.
#include "modes/daynight/DayNightDiffTreater.h"
#include "modes/daynight/SceneTimeDayNightLogic.h"
#include "scene/root/Scene.h"

namespace vh {

class SceneDayNightDiffTreater : public DayNightDiffTreater {
 public:
  static constexpr const char* kTypeName = "SceneDayNightDiffTreater";

 protected:
  bool CurrentDay(Scene* scene) const override {
    auto* logic = scene->GetComponent<SceneTimeDayNightLogic>();
    return !logic || logic->Day();
  }
};

}  // namespace vh
