/*
 * Runs the base late update, then notifies listeners, if content exists.
 */
#include "ui/views/ScrollViewBase.h"

namespace vh {

void ScrollViewBase::LateUpdate() {
  if (!content()) return;
  engine::ScrollRect::LateUpdate();
  LateUpdateFinished.Invoke();
}

}  // namespace vh
