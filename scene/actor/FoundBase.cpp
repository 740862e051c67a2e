/*
 * Marks the condition met and answers true, on repeated hits too.
 */
#include "scene/actor/FoundBase.h"

namespace vh {

bool FoundBase::Hit() {
  mIsFound = true;
  return true;
}

}  // namespace vh
