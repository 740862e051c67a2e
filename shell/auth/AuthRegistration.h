#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the account manager and makes its bridge the one start-up, log-out and the player
// record's device id ask.
void RegisterAuthComponents(engine::Registry& registry);

}  // namespace vh
