#pragma once
#include "platform/reflect/Registry.h"

namespace vh {

// The scene root with its records, parallax layers, found effects and the scene-side actor parts.
void RegisterSceneRootComponents(engine::Registry& registry);

}  // namespace vh
