/*
 * Hides by making the object inactive or by disabling its components one by one, leaving out the
 * transform.
 */
#include "ui/effects/ObjectHiding.h"

#include "platform/object/GameObject.h"

namespace vh {

void HideObject(engine::GameObject& object, bool onlyBehaviour) {
  if (!onlyBehaviour) {
    object.SetActive(false);
    return;
  }
  for (const auto& component : object.components())
    if (component.get() != object.transform()) component->SetEnabled(false);
}

}  // namespace vh
