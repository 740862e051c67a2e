#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Lets the game procedure make the shell's game-event listeners.
void RegisterShellFollowComponents(engine::Registry& registry);

}  // namespace vh
