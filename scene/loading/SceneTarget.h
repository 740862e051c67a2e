#pragma once
// The switch target of one scene of the catalogue.
#include "scene/loading/SceneTargetBase.h"

namespace vh {

class SceneTarget final : public SceneTargetBase {
 public:
  explicit SceneTarget(int targetSceneId) : SceneTargetBase(targetSceneId) {}

  // Records the last scene ids by the main scene's page, takes the scene's record and starts
  // the load; goes on at once.
  WaitReturn Preload() override;
};

}  // namespace vh
