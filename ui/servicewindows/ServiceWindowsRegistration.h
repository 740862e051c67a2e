#pragma once
// Registers the debug console and the background-download windows for templates.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterUiServiceWindowsComponents(engine::Registry& registry);

}  // namespace vh
