#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the opening window.
void RegisterOpeningComponents(engine::Registry& registry);

}  // namespace vh
