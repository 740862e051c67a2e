#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the settings window and the social and video-event windows.
void RegisterSetupComponents(engine::Registry& registry);

}  // namespace vh
