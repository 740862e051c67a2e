#pragma once
// Registers the window stacks, windows and dialogs with the component registry.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterUiWindowComponents(engine::Registry& registry);

}  // namespace vh
