#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the table manager and the balance settings, managers of the start scene.
void RegisterTableComponents(engine::Registry& registry);

}  // namespace vh
