/*
 * Stores the flag before notifying, because the manager reads it back while combining the
 * conditions.
 */
#include "scene/actor/ActorVisible.h"

#include "scene/actor/ActorVisibleManager.h"

namespace vh {

void ActorVisible::Show(bool value) {
  if (value == mCurrentShow) return;
  mCurrentShow = value;
  if (ActorVisibleManager) ActorVisibleManager->OnActorVisibleChange();
}

}  // namespace vh
