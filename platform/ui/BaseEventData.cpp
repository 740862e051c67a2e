/*
 * Looks the selection up at call time, giving null without an event system.
 */
#include "platform/ui/BaseEventData.h"

#include "platform/ui/EventSystem.h"

namespace engine {

GameObject* BaseEventData::selectedObject() const {
  return mEventSystem ? mEventSystem->currentSelectedGameObject() : nullptr;
}

}  // namespace engine
