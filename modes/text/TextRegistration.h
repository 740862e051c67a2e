#pragma once
// Registers the find-by-word puzzle's components, its window and its word-list record.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterTextComponents(engine::Registry& registry);

}  // namespace vh
