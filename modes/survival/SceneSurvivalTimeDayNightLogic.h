#pragma once
// A survival round with the rules of its one-scene twin: day and night switched by touch.
#include "modes/daynight/TimeDayNightRules.h"
#include "modes/survival/SceneSurvivalTimeLogic.h"

namespace vh {

class SceneSurvivalTimeDayNightLogic : public TimeDayNightRules<SceneSurvivalTimeLogic, false> {
 public:
  static constexpr const char* kTypeName = "SceneSurvivalTimeDayNightLogic";
};

}  // namespace vh
