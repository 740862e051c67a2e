#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the moon row and the master level bar.
void RegisterSelectionWidgetsComponents(engine::Registry& registry);

}  // namespace vh
