#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the developer panels; the game calls it only when built with VH_DEBUG_TOOLS.
void RegisterDebugComponents(engine::Registry& registry);

}  // namespace vh
