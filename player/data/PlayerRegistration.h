#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the player managers and the services lower layers read of the current player.
void RegisterPlayerComponents(engine::Registry& registry);

}  // namespace vh
