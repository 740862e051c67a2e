/*
 * Declares the registration call for the tips window, with the registry only forward-declared.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterHomeTipsComponents(engine::Registry& registry);

}  // namespace vh
