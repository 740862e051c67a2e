#include "shell/follow/FollowRegistration.h"

#include "core/startup/StartupFollows.h"
#include "shell/follow/BIFollow.h"
#include "shell/follow/ReviewTrigerFollow.h"
#include "shell/follow/TTTrackerFollow.h"

namespace vh {

void RegisterShellFollowComponents(engine::Registry&) {
  StartupFollows& follows = StartupFollows::Installed();
  follows.MakeReviewTrigerFollow = [] { return std::make_shared<ReviewTrigerFollow>(); };
  follows.MakeBIFollow = [] { return std::make_shared<BIFollow>(); };
  follows.MakeTTTrackerFollow = [] { return std::make_shared<TTTrackerFollow>(); };
}

}  // namespace vh
