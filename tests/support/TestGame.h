#pragma once
// A frame loop on an exact clock: tests step frames with a fixed dt and assert after each. The
// files a frame handed to the background writer are on disk when its step returns, unless a
// test that looks at writes under way turns that off.
#include <memory>

#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"

namespace vhtest {

class TestGame {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  TestGame();
  ~TestGame();

  engine::Runtime& runtime() { return *mRuntime; }
  engine::World& world() { return mRuntime->world(); }
  engine::ManualClockSource& clock() { return *mClock; }

  bool finishWrites = true;

  // Advances the clock by dt and runs one frame.
  void Step(double dt = kFrame);
  void StepFrames(int count, double dt = kFrame);
  // Steps frames of dt until at least the given real seconds have passed.
  void StepSeconds(double seconds, double dt = kFrame);

 private:
  engine::ManualClockSource* mClock;
  std::unique_ptr<engine::Runtime> mRuntime;
};

}  // namespace vhtest
