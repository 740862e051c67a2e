#pragma once
// A pointer (finger or mouse button) as the event system tracks it between down and up.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class Camera;

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  using BaseEventData::BaseEventData;

  // Touches use their finger id; the mouse buttons -1 (left), -2 (right), -3 (middle).
  int pointerId = -1;
  Vector2 position;
  // Movement since the previous event of this pointer, in screen pixels.
  Vector2 delta;
  Vector2 pressPosition;
  double clickTime = 0;
  int clickCount = 0;
  Vector2 scrollDelta;
  bool useDragThreshold = true;
  bool dragging = false;
  bool eligibleForClick = false;
  InputButton button = InputButton::Left;

  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;

  GameObject* pointerCurrentObject() const { return pointerCurrentRaycast.gameObject.get(); }
  // Cameras of the canvases the pointer is over now and was over when pressed (none = overlay).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
