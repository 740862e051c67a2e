#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the entry windows of scenes, their panels and level rows.
void RegisterEntryComponents(engine::Registry& registry);

}  // namespace vh
