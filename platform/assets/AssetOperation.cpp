/*
 * Runs Advance until it returns true: in a loop inside Begin without a runtime, otherwise once per
 * frame through a hook that is removed at the end or on destruction.
 */
#include "platform/assets/AssetOperation.h"

#include "platform/loop/Runtime.h"

namespace engine {

AssetOperation::~AssetOperation() { EndHook(); }

void AssetOperation::Begin() {
  Runtime* runtime = Runtime::Current();
  if (!runtime) {
    // Tools run no frames: the work is done now.
    while (!Advance()) {
    }
    mDone = true;
    return;
  }
  // Held weakly, so the hook does not keep a dropped operation alive.
  std::weak_ptr<AssetOperation> weak = weak_from_this();
  mRuntime = runtime;
  mHookId = runtime->AddFrameHook(FramePhase::Input, [weak] {
    if (auto self = weak.lock()) self->RunFrame();
  });
}

void AssetOperation::RunFrame() {
  if (mDone) return;
  if (Advance()) {
    mDone = true;
    EndHook();
  }
}

void AssetOperation::EndHook() {
  // The stored runtime is used only while it is still the current one.
  if (mHookId != 0 && Runtime::Current() == mRuntime) mRuntime->RemoveFrameHook(mHookId);
  mHookId = 0;
}

}  // namespace engine
