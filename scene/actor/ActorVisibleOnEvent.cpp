/*
 * Listens for one scene event and, when it concerns the actor named TargetActorName, updates
 * CurrentVisible and passes it to Show. CurrentVisible is both the configured start value and the
 * running state.
 */
#include "scene/actor/ActorVisibleOnEvent.h"

#include "core/events/GlobalEventName.h"
#include "scene/actor/Actor.h"

namespace vh {

std::string_view ActorVisibleOnEvent::EventTypeName(EventType type) {
  switch (type) {
    case EventType::ActorEventName_ActorClick: return GlobalEventName::ActorEventName_ActorClick;
    case EventType::ActorEventName_DialogEnd: return GlobalEventName::ActorEventName_DialogEnd;
    case EventType::ActorEventName_FoundOut: return GlobalEventName::ActorEventName_FoundOut;
    case EventType::ActorEventName_FoundOutAndMissionCompleted:
      return GlobalEventName::ActorEventName_FoundOutAndMissionCompleted;
  }
  // Reached for a value outside the enum; Initial then registers no handler.
  return {};
}

void ActorVisibleOnEvent::Initial(Actor* actor) {
  if (IScene* scene = actor ? actor->SceneRoot() : nullptr) {
    const std::string_view name = EventTypeName(EventName);
    if (!name.empty())
      scene->EventHandler().RegisterJsonEvent(name, EventCallback::OnEventResponseHandler::Bind(this, &ActorVisibleOnEvent::OnEvent));
  }
  // Applies the starting visibility even when there is no scene to listen to.
  Show(CurrentVisible);
}

void ActorVisibleOnEvent::OnEvent(const std::any& data) {
  Actor* const* about = std::any_cast<Actor*>(&data);
  // The payload must hold exactly an Actor*; another type, a null pointer or another actor's name
  // is ignored.
  if (!about || !*about || (*about)->ActorName() != TargetActorName) return;
  switch (TouchEventStyle) {
    case ActorVisibleStyle::Visible:
      CurrentVisible = true;
      break;
    case ActorVisibleStyle::Invisible:
      CurrentVisible = false;
      break;
    case ActorVisibleStyle::Turn:
      // Starting from true, the first matching event hides and the second shows again.
      CurrentVisible = !CurrentVisible;
      break;
  }
  Show(CurrentVisible);
}

}  // namespace vh
