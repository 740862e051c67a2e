#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the result windows, the three-reward choice and the end windows.
void RegisterResultComponents(engine::Registry& registry);

}  // namespace vh
