/*
 * Sets up the home module in one call: RegisterHomeComponents hands the registry to the module's
 * parts in turn, then installs two services. Through these, other code can make the home scene's
 * switch target and read the furniture counts without knowing HomeManager.
 */
#include "home/setup/HomeRegistration.h"

#include "core/switch/ISwitchTargetFactory.h"
#include "core/switch/ServiceProvider.h"
#include "home/floating/FloatingRegistration.h"
#include "home/furniture/FurnitureRegistration.h"
#include "home/ghost/GhostRegistration.h"
#include "home/guide/GuideRegistration.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeSceneRegistration.h"
#include "home/scene/HomeSceneTarget.h"
#include "home/tips/TipsRegistration.h"
#include "home/tree/TreeRegistration.h"
#include "selection/selector/SceneSelectorPlayerInfo.h"

namespace vh {
namespace {

class HomeTargets final : public IHomeTargetFactory {
 public:
  // Only builds the target; whether the id has a scene row is found out later, in Preload.
  std::shared_ptr<ISwitchTarget> MakeHomeSceneTarget(int targetSceneId) override {
    return std::make_shared<HomeSceneTarget>(targetSceneId);
  }
};

// The counts of the home manager; none of none while it does not exist.
class HomeCounts final : public IHomeFurnitureCount {
 public:
  // The manager is looked up at each call, so this object can be installed before the manager
  // exists.
  int CurrCount() const override {
    const HomeManager* manager = HomeManager::GetSingleton();
    return manager ? manager->CurrCount() : 0;
  }
  int CurrMaxCount() const override {
    const HomeManager* manager = HomeManager::GetSingleton();
    return manager ? manager->CurrMaxCount() : 0;
  }
};

}  // namespace

void RegisterHomeComponents(engine::Registry& registry) {
  RegisterHomeTipsComponents(registry);
  RegisterHomeFloatingComponents(registry);
  RegisterHomeSceneComponents(registry);
  RegisterHomeTreeComponents(registry);
  RegisterHomeGuideComponents(registry);
  RegisterHomeFurnitureComponents(registry);
  RegisterHomeGhostComponents(registry);
  // Static because the installed functions hand out their addresses long after this function has
  // returned.
  static HomeTargets targets;
  static HomeCounts counts;
  ServiceProvider<IHomeTargetFactory>::Install([] { return static_cast<IHomeTargetFactory*>(&targets); });
  ServiceProvider<IHomeFurnitureCount>::Install([] { return static_cast<IHomeFurnitureCount*>(&counts); });
}

}  // namespace vh
