#pragma once
// The game-event listeners the game procedure registers, made by the subsystems that own them
// (awards and collections, shell, background download), which install their makers at start-up.
#include <functional>
#include <memory>

#include "core/events/IFollow.h"

namespace vh {

struct StartupFollows {
  using Maker = std::function<std::shared_ptr<IFollow>()>;

  // Constructed, Initial'd and given the flying-comment trigger.
  Maker MakeAchievementFollow;
  Maker MakeReviewTrigerFollow;
  Maker MakeBIFollow;
  // The ghost manager instance, an engine object.
  std::function<IFollow*()> GhostManager;
  Maker MakeBackendDownloadFollow;
  Maker MakeTTTrackerFollow;

  static StartupFollows& Installed();
};

}  // namespace vh
