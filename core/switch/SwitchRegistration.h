#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the loading manager.
void RegisterSwitchComponents(engine::Registry& registry);

}  // namespace vh
