#pragma once
// Registers the localisation components with the component registry.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterUiTextComponents(engine::Registry& registry);

}  // namespace vh
