#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace vh::app {

// Every module's components, and the asset resolver of templates.
void RegisterGameComponents(engine::Registry& registry);

// Registers the game's components, then builds the start scene (a template file whose root is
// the global object) in the current world. False, with a logged error, when it cannot.
bool LoadStartScene(const std::string& path);

}  // namespace vh::app
