#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the play-time manager and its three windows.
void RegisterPlayTimeComponents(engine::Registry& registry);

}  // namespace vh
