/*
 * Declares the sign-in registration call, needing only a forward-declared registry.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterSignComponents(engine::Registry& registry);

}  // namespace vh
