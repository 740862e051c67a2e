/*
 * Sets its object's active state once, on waking; without a current record the object is shown.
 */
#include "player/displays/InvisibleInfiniteAdTicket.h"

#include "platform/object/GameObject.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"

namespace vh {

void InvisibleInfiniteAdTicket::Awake() {
  const PlayerData* record = CurrentRecord();
  gameObject()->SetActive(!(record && record->infiniteAdTicket));
}

}  // namespace vh
