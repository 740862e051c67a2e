#pragma once
// Registers the spot-the-difference logic and its HUD.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterDifferenceComponents(engine::Registry& registry);

}  // namespace vh
