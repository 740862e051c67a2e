#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the ghost manager, which the game procedure registers as a game-event listener.
void RegisterGhostComponents(engine::Registry& registry);

}  // namespace vh
