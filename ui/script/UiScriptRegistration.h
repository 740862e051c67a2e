#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the script-bound object and window components and opens the window binding in
// every script domain made from now on.
void RegisterUiScriptComponents(engine::Registry& registry);

}  // namespace vh
