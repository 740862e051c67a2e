#pragma once
#include "platform/reflect/Registry.h"

namespace vh {

// The scroll, map and list views and their companions.
void RegisterUiViewsComponents(engine::Registry& registry);

}  // namespace vh
