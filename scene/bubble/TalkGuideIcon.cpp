/*
 * Keeps the references an actor hands over and hides the guide icon when the actor's click message
 * arrives.
 */
#include "scene/bubble/TalkGuideIcon.h"

#include "scene/actor/Actor.h"
#include "scene/actor/ActorMessages.h"

namespace vh {

void TalkGuideIcon::ActorInitial(Actor* actor) {
  mActor = actor;
  mSceneRoot = actor ? actor->SceneRoot() : nullptr;
}

void TalkGuideIcon::ActorClick() {
  if (engine::Image* icon = GuideIcon.get()) icon->gameObject()->SetActive(false);
}

// Returns true for the click message alone; its argument is not read.
bool TalkGuideIcon::ReceiveMessage(std::string_view name, const std::any&) {
  if (name != kActorClickMessage) return false;
  ActorClick();
  return true;
}

}  // namespace vh
