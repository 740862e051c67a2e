#pragma once
// A region of a texture with its pivot, nine-slice border and density; the renderer draws it
// by texture name, the UI reads its sizes.
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Sprite {
  std::string name;
  // What the renderer loads: the texture's name (or path inside its bundle) and its pixel size.
  std::string textureName;
  Vector2 textureSize;
  // The region in texture pixels, from the bottom-left corner.
  Rect rect;
  // In pixels from the region's bottom-left corner.
  Vector2 pivot;
  // Nine-slice insets in pixels: left, bottom, right, top.
  Vector4 border;
  float pixelsPerUnit = 100.0f;

  bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace engine
