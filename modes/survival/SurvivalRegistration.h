#pragma once
// Registers the survival logic and its variants.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterSurvivalComponents(engine::Registry& registry);

}  // namespace vh
