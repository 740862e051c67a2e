/*
 * Declares the call that adds the profile's components to a registry.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterProfileComponents(engine::Registry& registry);

}  // namespace vh
