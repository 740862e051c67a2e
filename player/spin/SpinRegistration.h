/*
 * Declares the prize wheel's registration call, needing only a forward-declared registry.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterSpinComponents(engine::Registry& registry);

}  // namespace vh
