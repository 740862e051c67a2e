#pragma once
// The canvas pass of a frame: root canvases are scaled and placed over the screen, layouts
// rebuilt, rect size changes reported (OnRectTransformDimensionsChange) and draw lists recorded.
#include <unordered_map>

#include "platform/math/Vector2.h"

namespace engine {

class CanvasUpdateRegistry {
 public:
  static void PerformUpdate();
  static bool IsRebuildingLayout();
  // For the draw-list walk: sizes seen at recent passes, by instance id, to tell which rects changed.
  struct KnownSize {
    Vector2 size;
    unsigned pass = 0;
  };
  static std::unordered_map<int, KnownSize>& KnownSizesForPass();
  static unsigned passNumber();
};

}  // namespace engine
