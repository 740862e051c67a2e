#pragma once
// Registers the newbie tips, the tip overlay and the combo window.
namespace engine {
class Registry;
}

namespace vh {

void RegisterSceneTipsComponents(engine::Registry& registry);

}  // namespace vh
