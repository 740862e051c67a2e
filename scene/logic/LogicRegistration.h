#pragma once
#include "platform/reflect/Registry.h"

namespace vh {

// The scene logics a scene template can carry.
void RegisterSceneLogicComponents(engine::Registry& registry);

}  // namespace vh
