/*
 * Turns the handler calls of a callback record into state that a waiting coroutine can poll. The
 * constructor makes the record and hooks its finish, error and progress events; the caller hands
 * ProgressCallback() to the operation. When the operation reports, the handlers write to the
 * shared state, KeepWaiting answers false at the next poll, and Target or Error holds the outcome.
 */
#pragma once
// Waits for the operation that a ProgressCallback reports on to finish or fail.
#include <any>
#include <memory>
#include <string>

#include "core/async/ProgressCallback.h"
#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"

namespace vh {

inline constexpr const char* kWaitForProgressCallbackFailed = "Failed to WaitForProgressCallback:";

template <class T>
class WaitForProgressCallback final : public engine::WaitObject {
 public:
  // The vh:: qualifier is needed because the accessor named ProgressCallback hides the template
  // inside this class.
  explicit WaitForProgressCallback(std::any userData = {})
      : mState(std::make_shared<State>()), mProgressCb(std::make_shared<vh::ProgressCallback<T>>()) {
    mProgressCb->UserData = std::move(userData);
    // The record may outlive this wait: the handlers hold the state weakly.
    std::weak_ptr<State> state = mState;
    mProgressCb->OnFinish.Add([state](const T& result, const std::any&) {
      if (auto s = state.lock()) {
        s->finished = true;
        s->target = result;
      }
    });
    mProgressCb->OnError.Add([state](const AsyncError& error, const std::any&) {
      // Logged before the state is looked up, so a failure is still reported when the wait itself
      // is gone.
      engine::Debug::LogError(std::string(kWaitForProgressCallbackFailed) + ErrorMessage(error));
      if (auto s = state.lock()) {
        s->error = error;
        s->finished = true;
      }
    });
    mProgressCb->OnProgress.Add([state](float progress, const std::any&) {
      if (auto s = state.lock()) s->progress = progress;
    });
  }

  bool KeepWaiting() override { return !mState->finished; }

  const ProgressCallbackPtr<T>& ProgressCallback() const { return mProgressCb; }
  const std::any& UserData() const { return mProgressCb->UserData; }
  float Progress() const { return mState->progress; }
  // A default-constructed T until the operation finishes, and also after a failure.
  const T& Target() const { return mState->target; }
  const AsyncError& Error() const { return mState->error; }
  // Records an error without ending the wait; KeepWaiting looks at the finished flag alone.
  void SetError(AsyncError error) { mState->error = std::move(error); }
  bool IsFinished() const { return mState->finished; }

 private:
  struct State {
    float progress = 0.0f;
    T target{};
    bool finished = false;
    AsyncError error;
  };
  std::shared_ptr<State> mState;
  ProgressCallbackPtr<T> mProgressCb;
};

}  // namespace vh
