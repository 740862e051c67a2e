/*
 * Turns an actor click message into a day/night event on the scene's hub.
 */
#include "scene/root/SwitchDayNight.h"

#include "core/events/GlobalEventName.h"
#include "platform/object/GameObject.h"
#include "scene/actor/ActorMessages.h"
#include "scene/root/Scene.h"

namespace vh {

void SwitchDayNight::Start() {
  // A reference set beforehand wins; otherwise the search goes up through the parents.
  if (!SceneRoot) SceneRoot = GetComponentInParent<Scene>(true);
}

void SwitchDayNight::ActorClick() {
  if (Scene* scene = SceneRoot.get()) scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_TouchSwitchDayNight);
}

bool SwitchDayNight::ReceiveMessage(std::string_view name, const std::any&) {
  if (name != kActorClickMessage) return false;
  ActorClick();
  return true;
}

}  // namespace vh
