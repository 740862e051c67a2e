#pragma once
// The first switch target of a run whose main scene is given, as the run's entry window makes
// it (without its stamina); null for a scene that is no run's main scene or cannot be run.
// The rank period is the week from now, as no game server is asked.
#include <memory>

#include "core/switch/ISwitchTarget.h"

namespace vh::app {

std::shared_ptr<ISwitchTarget> RunTargetFor(int mainSceneId);

}  // namespace vh::app
