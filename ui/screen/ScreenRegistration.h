#pragma once
// Registers the screen adaptation and orientation components with the component registry.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterUiScreenComponents(engine::Registry& registry);

}  // namespace vh
