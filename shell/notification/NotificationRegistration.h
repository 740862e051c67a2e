#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the local-notification manager.
void RegisterNotificationComponents(engine::Registry& registry);

}  // namespace vh
