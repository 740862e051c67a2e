#pragma once
// Registers the microphone manager, reveal, logics and treaters.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterVolumeComponents(engine::Registry& registry);

}  // namespace vh
