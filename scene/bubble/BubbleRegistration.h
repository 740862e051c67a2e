#pragma once
// Registers the bubble and actor-words components.
namespace engine {
class Registry;
}

namespace vh {

void RegisterSceneBubbleComponents(engine::Registry& registry);

}  // namespace vh
