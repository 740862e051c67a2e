#pragma once
// Forwards pointer events to the recycling loop list above.
#include "ui/views/DragForwarder.h"
#include "ui/views/LoopScrollRect.h"

namespace vh {

class DragCommonLoopScrollView : public DragForwarder<LoopScrollRect> {};

}  // namespace vh
