/*
 * Takes the camera from the raycaster stored with each hit; without a raycaster the result is
 * null, which the rect helpers treat as overlay.
 */
#include "platform/ui/PointerEventData.h"

#include "platform/ui/GraphicRaycaster.h"

namespace engine {

Camera* PointerEventData::enterEventCamera() const {
  auto* module = pointerCurrentRaycast.module.get();
  return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  auto* module = pointerPressRaycast.module.get();
  return module ? module->eventCamera() : nullptr;
}

}  // namespace engine
