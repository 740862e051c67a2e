#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the current player and makes it the one the loading switch reads and logs out.
void RegisterMyselfComponents(engine::Registry& registry);

}  // namespace vh
