#pragma once
// Forwards pointer events to the great-wall list above.
#include "ui/views/DragForwarder.h"
#include "ui/views/GreatWallVerticalScrollRect.h"

namespace vh {

class DragLoopScrollView : public DragForwarder<GreatWallVerticalScrollRect> {};

}  // namespace vh
