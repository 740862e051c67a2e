/*
 * Works out whether a component is active and switches it on or off, leaving the enable and
 * disable transitions to the world.
 */
#include "platform/object/Component.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TreeVersion.h"
#include "platform/object/World.h"

namespace engine {

Transform* Component::transform() const { return mGameObject ? mGameObject->transform() : nullptr; }

bool Component::isActiveAndEnabled() const { return mEnabled && mGameObject && mGameObject->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (mEnabled == value) return;
  mEnabled = value;
  TreeVersion::StructureChangedAt(mGameObject);
  // On an inactive object only the flag changes; mInEnabledState then keeps either transition from
  // being entered twice.
  if (!mGameObject || !mGameObject->activeInHierarchy() || mDestroyQueued) return;
  if (value && !mInEnabledState) mGameObject->world()->EnterEnabledState(this);
  else if (!value && mInEnabledState) mGameObject->world()->LeaveEnabledState(this);
}

}  // namespace engine
