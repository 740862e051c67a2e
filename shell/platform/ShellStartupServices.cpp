#include "shell/platform/ShellStartupServices.h"

#include "core/log/LogManager.h"
#include "platform/object/GameObject.h"
#include "shell/auth/AuthHelper.h"
#include "shell/auth/AuthManager.h"
#include "shell/platform/PlatformUtil.h"

namespace vh {

void ShellStartupServices::InitialComponent(engine::GameObject* globalObject) {
  AuthHelper::InitialComponent(globalObject);
  // The log keeps the provider it has when it starts, before any bridge exists; the provider
  // asks for the bridge each time.
  if (LogManager* log = LogManager::GetSingleton()) {
    log->SetAuthProvider([]() -> IAuthBridge* { return AuthManager::Current(); });
  }
}

IPlatformUtil* ShellStartupServices::AddPlatformUtil(engine::GameObject* globalObject) {
  return globalObject ? globalObject->AddComponent<PlatformUtil>() : nullptr;
}

}  // namespace vh
