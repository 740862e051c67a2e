#pragma once
// Registers the timed plays' window types and their template fields.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterModeWindowComponents(engine::Registry& registry);

}  // namespace vh
