#pragma once
// The endless plays' components and windows, by their template names.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterEndlessComponents(engine::Registry& registry);

}  // namespace vh
