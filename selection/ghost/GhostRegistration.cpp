#include "selection/ghost/GhostRegistration.h"

#include "core/startup/StartupFollows.h"
#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "selection/ghost/GhostFoundClick.h"
#include "selection/ghost/GhostFoundSpecifiedDate.h"
#include "selection/ghost/GhostManager.h"

namespace vh {

void RegisterGhostComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<GhostManager>("GhostManager", {});
  registry.Register<GhostFoundBase>("GhostFoundBase", {Field("GhostId", &GhostFoundBase::GhostId)});
  registry.Register<GhostFoundClick>("GhostFoundClick", {Field("GhostId", &GhostFoundClick::GhostId),
                                                         Field("ClickCount", &GhostFoundClick::ClickCount)});
  registry.Register<GhostFoundSpecifiedDate>(
      "GhostFoundSpecifiedDate",
      {Field("GhostId", &GhostFoundSpecifiedDate::GhostId), Field("isShow", &GhostFoundSpecifiedDate::isShow)});
  StartupFollows::Installed().GhostManager = [] { return static_cast<IFollow*>(GhostManager::GetSingleton()); };
  ServiceProvider<GhostCheck::IGhostService>::Install(
      [] { return static_cast<GhostCheck::IGhostService*>(GhostManager::GetSingleton()); });
}

}  // namespace vh
