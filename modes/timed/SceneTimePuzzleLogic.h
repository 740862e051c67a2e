#pragma once
// The timed puzzle scene: found effects beside the actor, unrotated.
#include "modes/timed/SceneTimeLogic.h"
#include "modes/timed/TimePuzzleRules.h"

namespace vh {

class SceneTimePuzzleLogic : public TimePuzzleRules<SceneTimeLogic> {
 public:
  static constexpr const char* kTypeName = "SceneTimePuzzleLogic";
};

}  // namespace vh
