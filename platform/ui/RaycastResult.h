#pragma once
// One hit of a raycast through the canvases.
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace engine {

class GraphicRaycaster;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<GraphicRaycaster> module;
  float distance = 0;
  int depth = 0;         // draw index in the root canvas
  int sortingOrder = 0;  // of the root canvas
  bool overlay = true;
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
