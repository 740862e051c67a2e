#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the play-time manager and its three windows, and answers the shop's limits query.
void RegisterPlayTimeComponents(engine::Registry& registry);

}  // namespace vh
