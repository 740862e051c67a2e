#include "selection/ghost/GhostRegistration.h"

#include "core/startup/StartupFollows.h"
#include "platform/reflect/Registry.h"
#include "selection/ghost/GhostManager.h"

namespace vh {

void RegisterGhostComponents(engine::Registry& registry) {
  registry.Register<GhostManager>("GhostManager", {});
  StartupFollows::Installed().GhostManager = [] { return static_cast<IFollow*>(GhostManager::GetSingleton()); };
}

}  // namespace vh
