#pragma once
namespace engine {
class Registry;
}

namespace vh {

// The tower window, its floor cell and the floors' award asset.
void RegisterTowerComponents(engine::Registry& registry);

}  // namespace vh
