#pragma once
// The timed day-and-night scene that switches by itself every Switchtime seconds.
#include "modes/daynight/TimeDayNightRules.h"
#include "modes/timed/SceneTimeLogic.h"

namespace vh {

class SceneAutoTimeDayNightLogic : public TimeDayNightRules<SceneTimeLogic, true> {
 public:
  static constexpr const char* kTypeName = "SceneAutoTimeDayNightLogic";
};

}  // namespace vh
