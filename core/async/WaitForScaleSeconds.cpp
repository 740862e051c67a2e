/*
 * Takes the frame's delta off before testing, so 1 second at 0.4 per frame ends on the third ask.
 */
#include "core/async/WaitForScaleSeconds.h"

#include "platform/loop/Time.h"

namespace vh {

bool WaitForScaleSeconds::KeepWaiting() {
  mSeconds -= engine::Time::deltaTime();
  return mSeconds > 0.0f;
}

}  // namespace vh
