#include "selection/achievement/AchievementRegistration.h"

#include "core/startup/StartupFollows.h"
#include "platform/reflect/Registry.h"
#include "selection/achievement/AchievementFollow.h"
#include "selection/barrage/BarrageManager.h"

namespace vh {

void RegisterAchievementComponents(engine::Registry& registry) {
  registry.Register<BarrageManager>("BarrageManager", {});
  StartupFollows::Installed().MakeAchievementFollow = [] {
    auto follow = std::make_shared<AchievementFollow>();
    follow->Initial();
    follow->AppendFollowTrigger(BarrageManager::GetSingleton());
    return follow;
  };
}

}  // namespace vh
