#include "tests/support/TestGame.h"

#include <cmath>

#include "platform/io/BackgroundWriter.h"

namespace vhtest {

TestGame::TestGame() {
  auto clock = std::make_unique<engine::ManualClockSource>();
  mClock = clock.get();
  mRuntime = std::make_unique<engine::Runtime>(std::move(clock));
}

// As the game's run does once its world has ended: the writer's thread goes with the world, not
// at the process's exit, after the crypto library has already torn down its thread states.
TestGame::~TestGame() {
  mRuntime.reset();
  engine::files::BackgroundWriter::Shared().Shutdown();
}

void TestGame::Step(double dt) {
  mClock->Advance(dt);
  mRuntime->Frame();
  if (finishWrites) static_cast<void>(engine::files::BackgroundWriter::Shared().Flush());
}

void TestGame::StepFrames(int count, double dt) {
  for (int i = 0; i < count; ++i) Step(dt);
}

void TestGame::StepSeconds(double seconds, double dt) {
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  StepFrames(frames, dt);
}

}  // namespace vhtest
