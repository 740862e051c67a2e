/*
 * Wires the callback of one HTTP request to a shared state that the wait object reads. The begin
 * handler stores the request, the finish handler copies the reply body, and finish or error sets
 * the flag that ends the wait. A handler that fires after the wait object is gone finds no state
 * and leaves.
 */
#include "core/net/WaitForHttp.h"

#include "platform/log/Debug.h"

namespace vh {

WaitForHttp::WaitForHttp()
    : mState(std::make_shared<State>()), mProgressCb(std::make_shared<vh::ProgressCallback<engine::WebRequestPtr>>()) {
  // The request task may outlive this wait: the handlers hold the state weakly.
  std::weak_ptr<State> weak = mState;
  mProgressCb->OnBegin.Add([weak](const std::any& operation) {
    auto state = weak.lock();
    if (!state) return;
    if (const auto* request = std::any_cast<engine::WebRequestPtr>(&operation)) state->request = *request;
  });
  mProgressCb->OnFinish.Add([weak](const engine::WebRequestPtr& result, const std::any&) {
    auto state = weak.lock();
    if (!state) return;
    // The request kept at the start is preferred; the result serves when no begin was seen.
    const auto& source = state->request ? state->request : result;
    if (source) state->data = source->downloadedData();
    state->target = result;
    state->finished = true;
  });
  mProgressCb->OnError.Add([weak](const AsyncError& error, const std::any&) {
    engine::Debug::LogError(std::string(kWaitForHttpFailed) + ErrorMessage(error));
    auto state = weak.lock();
    if (!state) return;
    state->error = error;
    state->finished = true;
  });
  mProgressCb->OnProgress.Add([weak](float progress, const std::any&) {
    if (auto state = weak.lock()) state->progress = progress;
  });
}

}  // namespace vh
