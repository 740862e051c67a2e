/*
 * Puts the SDK components on an object and builds the account bridge named in the manager's
 * settings, passing it the values it needs. The caller owns the bridge; the manager goes along as
 * its host.
 */
#include "shell/auth/AuthHelper.h"

#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/MorvaleAccount.h"
#include "platform/sdk/MorvaleSdk.h"
#include "shell/auth/AuthManager.h"
#include "shell/auth/GlobalAndroidMorvaleAuth.h"
#include "shell/auth/OfflineAuth.h"

namespace vh {

void AuthHelper::InitialComponent(engine::GameObject* object) {
  if (!object) return;
  object->AddComponent<engine::MorvaleSdk>();
  object->AddComponent<engine::MorvaleAccount>();
}

std::unique_ptr<IAuth> AuthHelper::GetAuth(AuthManager& manager) {
  if (manager.AuthBridge == kLiveBridge)
    return std::make_unique<GlobalAndroidMorvaleAuth>(
        engine::MorvaleSdkSettings{manager.SdkProduction, manager.SdkGameId, manager.SdkGameKey}, &manager);
  // A misspelt name still gives a bridge: "live" is logged as an error and runs offline, while
  // "Offline" passes silently.
  if (manager.AuthBridge != kOfflineBridge) engine::Debug::LogError("Unknown account bridge, offline used: " + manager.AuthBridge);
  return std::make_unique<OfflineAuth>(OfflineAuthSettings{manager.OfflineAccountId, manager.OfflineSessionKey,
                                                           manager.OfflineDeviceId, manager.OfflineRestoreProductId},
                                       &manager);
}

}  // namespace vh
