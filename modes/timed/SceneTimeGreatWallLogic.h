#pragma once
// The timed great-wall scene: found effects follow the moving layer.
#include "modes/timed/SceneTimeLogic.h"
#include "modes/timed/TimeGreatWallRules.h"

namespace vh {

class SceneTimeGreatWallLogic : public TimeGreatWallRules<SceneTimeLogic> {
 public:
  static constexpr const char* kTypeName = "SceneTimeGreatWallLogic";
};

}  // namespace vh
