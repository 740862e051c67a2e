#pragma once
// Books the goods of a delivered game product id into the current record: rights at once,
// counted goods through the award pipeline (the whole package before its popups).
#include <string>

namespace vh {

class Player;

// False (logged "Unknown PayId:") for an id the goods table does not list; nothing is booked.
bool BookPayGoods(const std::string& productId, Player& player);

}  // namespace vh
