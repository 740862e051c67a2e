#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Every home component and window; makes the home scene target the one the loading switch builds
// for the main window, and gives the selector's player panel the furniture counts.
void RegisterHomeComponents(engine::Registry& registry);

}  // namespace vh
