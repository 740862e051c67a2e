#pragma once
// Forwards pointer events to the toolkit's standard scroll rect above.
#include "platform/ui/ScrollRect.h"
#include "ui/views/DragForwarder.h"

namespace vh {

class DragScrollView : public DragForwarder<engine::ScrollRect> {};

}  // namespace vh
