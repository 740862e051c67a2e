/*
 * Sends GhostId to the event hub when a tap qualifies; without a hub nothing happens.
 */
#include "selection/ghost/GhostFoundBase.h"

#include "core/events/GameFollow.h"

namespace vh {

void GhostFoundBase::UnLockGhost() {
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnFindGhost(GhostId);
}

void GhostFoundBase::OnClick() {
  if (CheckCondition()) UnLockGhost();
}

}  // namespace vh
