/*
 * Turns the click message into a hit; with the base Hit, the callback runs on every tap.
 */
#include "scene/actor/FoundClick.h"

#include "scene/actor/ActorMessages.h"

namespace vh {

void FoundClick::ActorClick() {
  if (Hit() && mFoundFunc) mFoundFunc(this);
}

bool FoundClick::ReceiveMessage(std::string_view name, const std::any&) {
  if (name != kActorClickMessage) return false;
  ActorClick();
  return true;
}

}  // namespace vh
