/*
 * Enters the two component classes of the resource layer in the registry, each under its own class
 * name.
 */
#include "core/resources/ResourceBundleRegistration.h"

#include "core/resources/ResourceManager.h"
#include "core/resources/ResourceRecycle.h"
#include "platform/reflect/Registry.h"

namespace vh {

void RegisterResourceBundleComponents(engine::Registry& registry) {
  registry.Register<ResourceManager>("ResourceManager");
  registry.Register<ResourceRecycle>("ResourceRecycle");
}

}  // namespace vh
