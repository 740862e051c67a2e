#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the current player and makes it the one the loading switch reads.
void RegisterPlayerComponents(engine::Registry& registry);

}  // namespace vh
