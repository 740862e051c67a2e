/*
 * Grants a hit once the cool-down has passed since the last granted one; refused tries leave that
 * time unchanged.
 */
#include "core/time/CoolDownPrivateData.h"

#include "platform/loop/Time.h"

namespace vh {

bool CoolDownPrivateData::Hit() {
  const float now = static_cast<float>(engine::Time::time());
  if (now < mPreTime + mCoolDown) return false;
  mPreTime = now;
  return true;
}

}  // namespace vh
