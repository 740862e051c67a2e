#pragma once
// Registers the timed logics and their template fields.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterTimedLogicComponents(engine::Registry& registry);

}  // namespace vh
