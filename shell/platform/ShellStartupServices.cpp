#include "shell/platform/ShellStartupServices.h"

#include "platform/object/GameObject.h"
#include "shell/auth/AuthHelper.h"
#include "shell/platform/PlatformUtil.h"

namespace vh {

void ShellStartupServices::InitialComponent(engine::GameObject* globalObject) { AuthHelper::InitialComponent(globalObject); }

IPlatformUtil* ShellStartupServices::AddPlatformUtil(engine::GameObject* globalObject) {
  return globalObject ? globalObject->AddComponent<PlatformUtil>() : nullptr;
}

}  // namespace vh
