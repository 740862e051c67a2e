/*
 * Declares the function that registers the wardrobe components with a registry.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterWardrobeComponents(engine::Registry& registry);

}  // namespace vh
