/*
 * Registers the account manager with its start-scene values and offers its bridge to the rest of
 * the program under three interfaces. The providers look the bridge up when asked, so this can run
 * before a manager exists; they give null until then.
 */
#include "shell/auth/AuthRegistration.h"

#include "core/switch/ServiceProvider.h"
#include "platform/reflect/Registry.h"
#include "shell/auth/AuthManager.h"

namespace vh {

void RegisterAuthComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<AuthManager>("AuthManager", {Field("AuthBridge", &AuthManager::AuthBridge),
                                                 Field("OfflineAccountId", &AuthManager::OfflineAccountId),
                                                 Field("OfflineSessionKey", &AuthManager::OfflineSessionKey),
                                                 Field("OfflineDeviceId", &AuthManager::OfflineDeviceId),
                                                 Field("OfflineRestoreProductId", &AuthManager::OfflineRestoreProductId),
                                                 Field("SdkProduction", &AuthManager::SdkProduction),
                                                 Field("SdkGameId", &AuthManager::SdkGameId),
                                                 Field("SdkGameKey", &AuthManager::SdkGameKey)});
  // One bridge object answers for all three interfaces. Current is called anew on each ask, so a
  // bridge replaced through SetAuth is picked up without another Install.
  ServiceProvider<IAuthSteps>::Install([]() -> IAuthSteps* { return AuthManager::Current(); });
  ServiceProvider<IPlayerDevice>::Install([]() -> IPlayerDevice* { return AuthManager::Current(); });
  ServiceProvider<IStoreBridge>::Install([]() -> IStoreBridge* { return AuthManager::Current(); });
}

}  // namespace vh
