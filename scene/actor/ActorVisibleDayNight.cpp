/*
 * Turns the scene's day/night events into this condition's flag. One handler serves both the
 * initial event and later switches; until one arrives, the flag keeps its starting value of true,
 * whatever Day and Night say.
 */
#include "scene/actor/ActorVisibleDayNight.h"

#include "core/events/GlobalEventName.h"
#include "scene/actor/Actor.h"

namespace vh {

void ActorVisibleDayNight::Initial(Actor* actor) {
  IScene* scene = actor ? actor->SceneRoot() : nullptr;
  if (!scene) return;
  auto handler = EventCallback::OnEventResponseHandler::Bind(this, &ActorVisibleDayNight::OnDayNight);
  scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_InitialDayNight, handler);
  scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_DoSwitchDayNight, handler);
}

void ActorVisibleDayNight::OnDayNight(const std::any& data) {
  // Yields null unless the payload is exactly a bool, and the flag then stays unchanged.
  const bool* day = std::any_cast<bool>(&data);
  if (!day) return;
  Show(Hit(*day));
}

}  // namespace vh
