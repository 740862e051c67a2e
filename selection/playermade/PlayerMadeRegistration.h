#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the player-made scenes window and its cell.
void RegisterPlayerMadeComponents(engine::Registry& registry);

}  // namespace vh
