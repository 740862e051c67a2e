#pragma once
#include "platform/reflect/Registry.h"

namespace vh {

// The sound manager, the click sound and the sound record.
void RegisterUiSoundComponents(engine::Registry& registry);

}  // namespace vh
