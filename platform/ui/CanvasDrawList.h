#pragma once
// What a root canvas shows, in draw order (later items are drawn over earlier ones), with
// everything a renderer or a hit test needs, computed by the canvas pass of each frame.
#include <array>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/object/Ref.h"
#include "platform/ui/Matrix4x4.h"

namespace engine {

class Graphic;

// A clipping rectangle (RectMask2D or Mask); items inside every region of their chain show.
struct ClipRegion {
  Matrix4x4 worldToLocal;
  Rect localRect;
  std::array<Vector3, 4> worldCorners;
  int parent = -1;
};

struct DrawItem {
  Ref<Graphic> graphic;
  std::array<Vector3, 4> worldCorners;  // bottom-left, top-left, top-right, bottom-right
  Matrix4x4 worldToLocal;
  Rect localRect;
  Rect screenBounds;      // through the canvas's event camera, for a quick reject
  Vector3 forward;        // the rect's facing in the world
  Color color;            // the graphic's colour and tint with the canvas groups' alpha applied
  float groupAlpha = 1;   // product of the canvas groups' alpha
  bool blocksRaycasts = true;
  bool interactable = true;
  bool visible = true;    // false for hit areas without geometry and hidden mask graphics
  int clip = -1;          // innermost clip region, -1 = none
};

struct CanvasDrawList {
  std::vector<DrawItem> items;
  std::vector<ClipRegion> clips;

  // Whether a world point (in the item's plane) passes every clip region of the item.
  bool PassesClip(int clip, const struct Ray& ray) const;
  void Clear() {
    items.clear();
    clips.clear();
  }
};

}  // namespace engine
