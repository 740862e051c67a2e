#pragma once
// Registers the actor treaters, the emoji slot mark and their template fields.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterTreaterComponents(engine::Registry& registry);

}  // namespace vh
