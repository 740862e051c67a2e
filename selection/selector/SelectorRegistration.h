#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the selector and activity pages, their tiles and panel, the selector window, the
// player header and the ad-ticket window.
void RegisterSelectorComponents(engine::Registry& registry);

}  // namespace vh
