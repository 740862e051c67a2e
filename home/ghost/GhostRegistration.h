/*
 * Declares the ghost components' registration; the registry is needed only by reference.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterHomeGhostComponents(engine::Registry& registry);

}  // namespace vh
