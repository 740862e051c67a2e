#pragma once
// The current player and its record, as the services installed for lower layers reach them.
namespace engine {
class Component;
}

namespace vh {

class Player;
class PlayerData;

// Null while there is no current player.
Player* CurrentPlayer();
// Null while there is no current player or it has no record yet.
PlayerData* CurrentRecord();
// The current player's component installs itself; it reads as none once the host is gone.
void SetCurrentPlayer(engine::Component* host, Player* player);

}  // namespace vh
