#pragma once
// Targets of the higher subsystems the loading manager builds: scenes and composites (scene
// core) and the home scene (home).
#include <memory>
#include <vector>

#include "core/switch/ISwitchTarget.h"

namespace vh {

class ISceneTargetFactory {
 public:
  virtual ~ISceneTargetFactory() = default;
  virtual std::shared_ptr<ISwitchTarget> MakeSceneTarget(int targetSceneId) = 0;
  virtual std::shared_ptr<ISwitchTarget> MakeMultiTarget(std::vector<std::shared_ptr<ISwitchTarget>> targets) = 0;
};

class IHomeTargetFactory {
 public:
  virtual ~IHomeTargetFactory() = default;
  virtual std::shared_ptr<ISwitchTarget> MakeHomeSceneTarget(int targetSceneId) = 0;
};

}  // namespace vh
