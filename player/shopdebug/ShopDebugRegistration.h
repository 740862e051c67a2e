#pragma once
namespace engine {
class Registry;
}

namespace vh {

// Registers the shop's test controls and the subscription test panel.
void RegisterShopDebugComponents(engine::Registry& registry);
// Every shop page made from now on carries the test controls.
void InstallShopDebugTools();

}  // namespace vh
