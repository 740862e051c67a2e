#pragma once
// The process-wide frame loop and object root of a fuzz target, made on first use and kept to
// the end of the process (inputs run one after another). Log lines are dropped: readers log
// every bad input, and printing them would dominate the run.
#include <memory>

#include "platform/loop/ClockSource.h"
#include "platform/loop/Runtime.h"
#include "platform/object/GameObject.h"

namespace vhfuzz {

class FuzzGame {
 public:
  static FuzzGame& Get();

  // Advances the clock one frame and runs it.
  void Step();
  void StepFrames(int count);
  engine::GameObject* root() { return mRoot; }
  // A scratch folder made for this process and set as the persistent data folder.
  const std::string& folder() const { return mFolder; }

 private:
  FuzzGame();

  engine::ManualClockSource* mClock;
  std::unique_ptr<engine::Runtime> mRuntime;
  engine::GameObject* mRoot = nullptr;
  std::string mFolder;
};

}  // namespace vhfuzz
