#include "shell/auth/AuthRegistration.h"

#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "shell/auth/AuthManager.h"

namespace vh {

void RegisterAuthComponents(engine::Registry& registry) {
  registry.Register<AuthManager>("AuthManager", {});
  ServiceProvider<IAuthSteps>::Install([]() -> IAuthSteps* {
    AuthManager* manager = AuthManager::GetSingleton();
    return manager ? manager->Auth() : nullptr;
  });
}

}  // namespace vh
