#pragma once
// The timed day-and-night scene: two layers switched by touch.
#include "modes/daynight/TimeDayNightRules.h"
#include "modes/timed/SceneTimeLogic.h"

namespace vh {

class SceneTimeDayNightLogic : public TimeDayNightRules<SceneTimeLogic, false> {
 public:
  static constexpr const char* kTypeName = "SceneTimeDayNightLogic";
};

}  // namespace vh
