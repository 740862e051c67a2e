#include "player/data/CurrentPlayer.h"

#include "player/data/Myself.h"

namespace vh {

Player* CurrentPlayer() {
  Myself* myself = Myself::GetSingleton();
  return myself ? &myself->Player() : nullptr;
}

PlayerData* CurrentRecord() {
  Player* player = CurrentPlayer();
  return player ? player->PlayerData() : nullptr;
}

}  // namespace vh
