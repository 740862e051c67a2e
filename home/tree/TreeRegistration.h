/*
 * Declares the registration call for the tree's component and window.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterHomeTreeComponents(engine::Registry& registry);

}  // namespace vh
