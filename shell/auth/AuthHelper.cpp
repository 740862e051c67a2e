#include "shell/auth/AuthHelper.h"

#include "platform/object/GameObject.h"
#include "platform/sdk/MorvaleAccount.h"
#include "platform/sdk/MorvaleSdk.h"

namespace vh {

void AuthHelper::InitialComponent(engine::GameObject* object) {
  if (!object) return;
  object->AddComponent<engine::MorvaleSdk>();
  object->AddComponent<engine::MorvaleAccount>();
}

}  // namespace vh
