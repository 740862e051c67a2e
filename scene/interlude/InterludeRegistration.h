#pragma once
// Registers the interlude and subtitle components and the interlude window.
namespace engine {
class Registry;
}

namespace vh {

void RegisterSceneInterludeComponents(engine::Registry& registry);

}  // namespace vh
