/*
 * Takes the current state for the base treater from the automatic timed logic on the scene's own
 * object, so that logic must sit there for a night start to count.
 */
#pragma once
// The day/night treater of the automatic day-and-night scenes.
#include "modes/daynight/DayNightDiffTreater.h"
#include "modes/daynight/SceneAutoTimeDayNightLogic.h"
#include "scene/root/Scene.h"

namespace vh {

class SceneAutoDayNightDiffTreater : public DayNightDiffTreater {
 public:
  static constexpr const char* kTypeName = "SceneAutoDayNightDiffTreater";

 protected:
  bool CurrentDay(Scene* scene) const override {
    auto* logic = scene->GetComponent<SceneAutoTimeDayNightLogic>();
    return !logic || logic->Day();
  }
};

}  // namespace vh
