#pragma once
// Registers the pass-through logic.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterPassThroughComponents(engine::Registry& registry);

}  // namespace vh
