#pragma once
// A survival round with the rules of its one-scene twin: found effects follow the moving layer.
#include "modes/timed/TimeGreatWallRules.h"
#include "modes/survival/SceneSurvivalTimeLogic.h"

namespace vh {

class SceneSurvivalTimeGreatWallLogic : public TimeGreatWallRules<SceneSurvivalTimeLogic> {
 public:
  static constexpr const char* kTypeName = "SceneSurvivalTimeGreatWallLogic";
};

}  // namespace vh
