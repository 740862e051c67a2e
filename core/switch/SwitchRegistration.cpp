/*
 * Enters LoadingManager in the engine's registry under its class name.
 */
#include "core/switch/SwitchRegistration.h"

#include "core/switch/LoadingManager.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterSwitchComponents(engine::Registry& registry) { registry.Register<LoadingManager>("LoadingManager", {}); }

}  // namespace vh
