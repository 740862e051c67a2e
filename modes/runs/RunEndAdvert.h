#pragma once
// The interstitial of a round's or a run's end: shown only after a hint payment asked for it;
// the end then waits for it to close, or 2 seconds of real time at most.
#include <memory>

#include "platform/loop/Task.h"

namespace vh {

class SceneInfo;

class RunEndAdvert {
 public:
  static constexpr float kEndWaitSeconds = 2.0f;

  // Set at once without adWhenEnd; else when the interstitial closes (raising the watched-
  // advert event with the row), or at once with message 1047 when none starts.
  static std::shared_ptr<bool> Show(bool adWhenEnd, const SceneInfo* row);
  // Until done or the real-time limit, whichever comes first.
  static engine::Task WaitDone(std::shared_ptr<bool> done);
};

}  // namespace vh
