#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the flying-comment manager and lets the game procedure make the achievement
// listener.
void RegisterAchievementComponents(engine::Registry& registry);

}  // namespace vh
