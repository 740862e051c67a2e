#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the start-up components and records with their start-scene fields.
void RegisterStartupComponents(engine::Registry& registry);

}  // namespace vh
