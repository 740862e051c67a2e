#pragma once
// Registers the scene effects: markers, the arrow line and the animation-event bridge.
namespace engine {
class Registry;
}

namespace vh {

void RegisterSceneEffectsComponents(engine::Registry& registry);

}  // namespace vh
