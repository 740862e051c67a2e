#pragma once
// Registers the HUD windows, their part list, icon items, hint label and HUD managers.
namespace engine {
class Registry;
}

namespace vh {

void RegisterSceneHudComponents(engine::Registry& registry);

}  // namespace vh
