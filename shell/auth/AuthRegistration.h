#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the account manager and makes its bridge the one start-up and log-out wait for.
void RegisterAuthComponents(engine::Registry& registry);

}  // namespace vh
