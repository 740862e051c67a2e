#pragma once
// The tap target of an actor: catches pointer raycasts over its rect and draws nothing.
#include "platform/ui/NonDrawingGraphic.h"

namespace vh {

class ClickArea : public engine::NonDrawingGraphic {};

}  // namespace vh
