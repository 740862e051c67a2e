#pragma once
// The game's API as scripts see it, beside the engine's.

namespace engine {
class LuaDomain;
}

namespace vh {

void OpenScriptManagerBinding(engine::LuaDomain& domain);
void OpenWindowBinding(engine::LuaDomain& domain);

void OpenGameBindings(engine::LuaDomain& domain);

}  // namespace vh
