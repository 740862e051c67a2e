#pragma once
// A graphic with no geometry: an invisible hit area (click areas of game objects derive from it).
#include "platform/ui/Graphic.h"

namespace engine {

class NonDrawingGraphic : public Graphic {
 public:
  bool drawsGeometry() const override { return false; }
};

}  // namespace engine
