#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the splash and the loading window, and makes the window layer the one the loading
// switch and the start-up procedures reach.
void RegisterUiStartupComponents(engine::Registry& registry);

}  // namespace vh
