/*
 * Declares the one call that registers the player display components.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterPlayerDisplaysComponents(engine::Registry& registry);

}  // namespace vh
