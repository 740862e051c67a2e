#pragma once
#include "platform/reflect/Registry.h"

namespace vh {

// Tween settings and components, UI effects, object life components and button effects.
void RegisterUiEffectsComponents(engine::Registry& registry);

}  // namespace vh
