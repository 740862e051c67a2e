#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the weekly activity widget.
void RegisterUiActivityComponents(engine::Registry& registry);

}  // namespace vh
