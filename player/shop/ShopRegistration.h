#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the pay window, the shop pages and their dialogs.
void RegisterShopComponents(engine::Registry& registry);

}  // namespace vh
