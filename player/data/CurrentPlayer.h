#pragma once
// The current player and its record, as the services installed for lower layers reach them.
namespace vh {

class Player;
class PlayerData;

// Null while there is no current player.
Player* CurrentPlayer();
// Null while there is no current player or it has no record yet.
PlayerData* CurrentRecord();

}  // namespace vh
