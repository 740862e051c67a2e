#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the resource manager (a manager of the start scene) and the pool manager.
void RegisterResourceBundleComponents(engine::Registry& registry);

}  // namespace vh
