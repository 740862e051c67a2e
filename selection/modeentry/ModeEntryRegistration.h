#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the mode entry windows.
void RegisterModeEntryComponents(engine::Registry& registry);

}  // namespace vh
