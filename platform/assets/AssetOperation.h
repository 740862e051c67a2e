#pragma once
// An asynchronous bundle operation: advanced once per frame by the frame loop (a frame hook of
// the current runtime) and awaited by tasks as a wait object. Without a runtime it finishes at
// once.
#include <memory>

#include "platform/loop/WaitObject.h"

namespace engine {

class Runtime;

class AssetOperation : public WaitObject, public std::enable_shared_from_this<AssetOperation> {
 public:
  ~AssetOperation() override;

  bool isDone() const { return mDone; }
  // 0 to 1; 1 once done.
  float progress() const { return mDone ? 1.0f : mProgress; }
  bool KeepWaiting() override { return !mDone; }

 protected:
  AssetOperation() = default;
  // Hooks the operation into the frame loop; the factory calls it once the object is shared.
  void Begin();
  // One frame's work; returns true when finished.
  virtual bool Advance() = 0;
  void SetProgress(float value) { mProgress = value; }

 private:
  void RunFrame();
  void EndHook();

  bool mDone = false;
  float mProgress = 0.0f;
  Runtime* mRuntime = nullptr;
  int mHookId = 0;
};

}  // namespace engine
