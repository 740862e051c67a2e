/*
 * Lets a coroutine wait on a request and reach its handle while it still runs. Handlers added in
 * the constructor copy begin, progress, result and error into a state shared with the accessors.
 * The handlers hold that state weakly, so a request that outlives the wait object does not keep it
 * alive.
 */
#pragma once
// Waits for one HTTP request and keeps its handle, so that a download can be aborted.
#include <any>
#include <memory>
#include <string>

#include "core/net/IHttpClient.h"
#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"

namespace vh {

template <class T>
class WaitForHttpProgressCallback final : public engine::WaitObject {
 public:
  WaitForHttpProgressCallback()
      : mState(std::make_shared<State>()), mProgressCb(std::make_shared<vh::ProgressCallback<T>>()) {
    std::weak_ptr<State> weak = mState;
    mProgressCb->OnBegin.Add([weak](const std::any& operation) {
      auto state = weak.lock();
      if (!state) return;
      // The pointer form of any_cast gives null for another type instead of throwing, so an
      // unexpected operation leaves the request unset.
      if (const auto* request = std::any_cast<engine::WebRequestPtr>(&operation)) state->request = *request;
    });
    mProgressCb->OnFinish.Add([weak](const T& result, const std::any&) {
      if (auto state = weak.lock()) {
        state->target = result;
        state->finished = true;
      }
    });
    mProgressCb->OnError.Add([weak](const AsyncError& error, const std::any&) {
      // Logged before the state is looked up, so a failure shows up even when nobody waits any
      // more.
      engine::Debug::LogError(std::string(kWaitForHttpFailed) + ErrorMessage(error));
      if (auto state = weak.lock()) {
        state->error = error;
        state->finished = true;
      }
    });
    mProgressCb->OnProgress.Add([weak](float progress, const std::any&) {
      if (auto state = weak.lock()) state->progress = progress;
    });
  }

  bool KeepWaiting() override { return !mState->finished; }

  const ProgressCallbackPtr<T>& ProgressCallback() const { return mProgressCb; }
  // Null until the begin handler has run, so test it before aborting through it.
  const engine::WebRequestPtr& Request() const { return mState->request; }
  const T& Target() const { return mState->target; }
  const AsyncError& Error() const { return mState->error; }
  float Progress() const { return mState->progress; }

 private:
  struct State {
    bool finished = false;
    engine::WebRequestPtr request;
    // Value-initialised, so Target gives a null or zero result before the finish and after an
    // error; T must be default-constructible.
    T target{};
    AsyncError error;
    float progress = 0.0f;
  };
  std::shared_ptr<State> mState;
  ProgressCallbackPtr<T> mProgressCb;
};

}  // namespace vh
