#pragma once
// The number a count HUD shows, lowered by one per find.
#include "platform/ui/Text.h"

namespace vh {

// A repeated find still counts, but the number never goes below 0.
void LowerCount(engine::Text* count);

}  // namespace vh
