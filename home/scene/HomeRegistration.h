#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Makes the home scene target the one the loading switch builds for the main window.
void RegisterHomeComponents(engine::Registry& registry);

}  // namespace vh
