#pragma once
// Registers the input binding components with the component registry.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterUiInputComponents(engine::Registry& registry);

}  // namespace vh
