#include "selection/ghost/GhostFoundClick.h"

namespace vh {

bool GhostFoundClick::CheckCondition() {
  // Held at 0 once reached, so endless taps never wrap the count.
  if (ClickCount > 0) --ClickCount;
  return ClickCount <= 0;
}

void GhostFoundClick::ActorClick() {
  if (CheckCondition()) UnLockGhost();
}

bool GhostFoundClick::ReceiveMessage(std::string_view name, const std::any&) {
  if (name != kActorClickMessage) return false;
  ActorClick();
  return true;
}

}  // namespace vh
