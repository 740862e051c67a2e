#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the main window, its dock button, placeholder page and scene button, and installs the
// main window as the home's bars.
void RegisterMainWindowComponents(engine::Registry& registry);

}  // namespace vh
