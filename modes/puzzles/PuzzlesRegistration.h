#pragma once
// Registers the puzzle, cut, random and great-wall treaters and the replay and reward logics.
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterPuzzlesComponents(engine::Registry& registry);

}  // namespace vh
