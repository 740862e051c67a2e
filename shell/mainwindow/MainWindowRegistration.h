#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the stand-in main window and its scene button.
void RegisterMainWindowComponents(engine::Registry& registry);

}  // namespace vh
