#pragma once
// Registers the day-and-night logics and treaters and their template fields.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterDayNightComponents(engine::Registry& registry);

}  // namespace vh
