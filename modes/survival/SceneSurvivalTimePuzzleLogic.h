#pragma once
// A survival round with the rules of its one-scene twin: the puzzle's found effect.
#include "modes/timed/TimePuzzleRules.h"
#include "modes/survival/SceneSurvivalTimeLogic.h"

namespace vh {

class SceneSurvivalTimePuzzleLogic : public TimePuzzleRules<SceneSurvivalTimeLogic> {
 public:
  static constexpr const char* kTypeName = "SceneSurvivalTimePuzzleLogic";
};

}  // namespace vh
