#pragma once
// Registers the component types of the runs' shared parts (the round banner).
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterRunsComponents(engine::Registry& registry);

}  // namespace vh
