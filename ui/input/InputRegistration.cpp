/*
 * Enters both components in the given registry under strings equal to their class names.
 */
#include "ui/input/InputRegistration.h"

#include "ui/input/DynamicEventCollider.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void RegisterUiInputComponents(engine::Registry& registry) {
  registry.Register<DynamicEventGameObject>("DynamicEventGameObject");
  registry.Register<DynamicEventCollider>("DynamicEventCollider");
}

}  // namespace vh
