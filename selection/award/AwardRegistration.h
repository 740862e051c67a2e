#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the award manager, the award popups and the award list records.
void RegisterAwardComponents(engine::Registry& registry);

}  // namespace vh
