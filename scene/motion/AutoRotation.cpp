/*
 * Initial stores the range of waits and the angle and starts Turn, an endless coroutine that reads
 * those fields afresh on each pass.
 */
#include "scene/motion/AutoRotation.h"

#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/Transform.h"

namespace vh {

void AutoRotation::Initial(float ldur, float hdur, float rotation) {
  mLowDuation = ldur;
  mHighDuation = hdur;
  mrotation = rotation;
  if (ldur > 0.0f && hdur > 0.0f && ldur <= hdur) engine::StartCoroutine(this, Turn());
}

engine::Task AutoRotation::Turn() {
  for (;;) {
    // A new wait is drawn before each turn: with 2 and 5, somewhere between 2 and 5 seconds.
    co_await engine::WaitForSecondsRealtime(engine::Random::Range(mLowDuation, mHighDuation));
    transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::Euler(0.0f, 0.0f, mrotation));
  }
}

}  // namespace vh
