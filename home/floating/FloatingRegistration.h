/*
 * Declares the floating windows' registration; the registry is needed only by reference.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterHomeFloatingComponents(engine::Registry& registry);

}  // namespace vh
