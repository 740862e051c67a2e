#pragma once
// Forwards pointer events to the scroll view (or map view) above.
#include "ui/views/DragForwarder.h"
#include "ui/views/ScrollViewBase.h"

namespace vh {

class DragMapScrollView : public DragForwarder<ScrollViewBase> {};

}  // namespace vh
