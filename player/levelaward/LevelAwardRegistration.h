/*
 * Declares the one call that registers the level award components.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterLevelAwardComponents(engine::Registry& registry);

}  // namespace vh
