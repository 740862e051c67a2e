#pragma once
#include "platform/reflect/Registry.h"

namespace vh {

// Actors, their click areas, found and visibility conditions and actor icons.
void RegisterSceneActorComponents(engine::Registry& registry);

}  // namespace vh
