#pragma once
// Where a draw item lands: local points of its rect to renderer pixels (top-left origin), as one
// affine step.
#include <cmath>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {

struct ItemPlacement {
  ItemPlacement(Vector2 origin, Vector2 axisX, Vector2 axisY, const Rect& local)
      : origin(origin),
        axisX(axisX),
        axisY(axisY),
        local(local),
        perUnitX(local.width != 0 ? axisX / local.width : Vector2{}),
        perUnitY(local.height != 0 ? axisY / local.height : Vector2{}) {}

  // The two parts of a point's pixel, from its local x and y apart: a grid of points shares them.
  Vector2 AlongX(float x) const { return perUnitX * (x - local.x); }
  Vector2 AlongY(float y) const { return perUnitY * (y - local.y); }
  Vector2 ToPixel(Vector2 point) const { return origin + AlongX(point.x) + AlongY(point.y); }

  // Renderer pixels per local unit along the rect's width.
  float scale() const {
    if (local.width > 0) return std::hypot(axisX.x, axisX.y) / local.width;
    return local.height > 0 ? std::hypot(axisY.x, axisY.y) / local.height : 0;
  }

  Vector2 origin, axisX, axisY;  // the rect's bottom-left corner and its edges, in pixels
  Rect local;
  // The axes divided by the rect's size once, not at every vertex.
  Vector2 perUnitX, perUnitY;
};

}  // namespace engine
