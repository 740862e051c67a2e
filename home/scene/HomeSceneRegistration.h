#pragma once
namespace engine {
class Registry;
}

namespace vh {

// The home scene's components, its page and the windows of the furniture places.
void RegisterHomeSceneComponents(engine::Registry& registry);

}  // namespace vh
