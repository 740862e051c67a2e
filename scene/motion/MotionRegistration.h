#pragma once
// Registers the scene motion components.
namespace engine {
class Registry;
}

namespace vh {

void RegisterSceneMotionComponents(engine::Registry& registry);

}  // namespace vh
