/*
 * Declares the call that registers the tutorial's home components.
 */
#pragma once
namespace engine {
class Registry;
}

namespace vh {

void RegisterHomeGuideComponents(engine::Registry& registry);

}  // namespace vh
