/*
 * Declares the furniture components' registration; the registry is needed only by reference.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterHomeFurnitureComponents(engine::Registry& registry);

}  // namespace vh
