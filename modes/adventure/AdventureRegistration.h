#pragma once
// Registers the adventure logic and its prop record.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterAdventureComponents(engine::Registry& registry);

}  // namespace vh
