#pragma once
// The game's API as scripts see it, beside the engine's. Layers above the core (windows, scenes)
// add their own areas with AddGameBindingOpener when they register their components.

namespace engine {
class LuaDomain;
}

namespace vh {

using GameBindingOpener = void (*)(engine::LuaDomain& domain);

void OpenScriptManagerBinding(engine::LuaDomain& domain);

// Adds an area opened in every new domain; adding the same opener twice keeps one.
void AddGameBindingOpener(GameBindingOpener open);
void OpenGameBindings(engine::LuaDomain& domain);

}  // namespace vh
