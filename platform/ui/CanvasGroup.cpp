/*
 * Clamps a group's alpha and decides interaction by climbing from the object through its parents.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) { mAlpha = Mathf::Clamp01(value); }

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (auto* group : o->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable()) return false;
      stop = stop || group->ignoreParentGroups();
    }
    // Tested after the object's whole set of groups, so another group beside the ignoring one can
    // still refuse.
    if (stop) break;
  }
  return true;
}

}  // namespace engine
