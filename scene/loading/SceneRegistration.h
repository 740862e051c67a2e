#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the scene manager and makes the scene core the one the core's start-up and
// loading switch reach.
void RegisterSceneComponents(engine::Registry& registry);

}  // namespace vh
