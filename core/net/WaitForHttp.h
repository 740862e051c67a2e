/*
 * Lets a coroutine wait until an HTTP request has finished or failed, then read the outcome. The
 * callback and the wait object share one state: the callback's handlers fill it and the accessors
 * read it. Create the object, pass ProgressCallback to the client, wait, then check Error before
 * using Data.
 */
#pragma once
// Waits for one HTTP request and keeps its reply body.
#include <any>
#include <memory>
#include <string>

#include "core/net/IHttpClient.h"
#include "platform/loop/WaitObject.h"

namespace vh {

class WaitForHttp final : public engine::WaitObject {
 public:
  WaitForHttp();

  bool KeepWaiting() override { return !mState->finished; }

  // Hand this to the HTTP client.
  const WebRequestCallback& ProgressCallback() const { return mProgressCb; }
  // Filled on finish only, so it stays empty while waiting and after an error.
  const std::string& Data() const { return mState->data; }
  const std::string& Text() const { return mState->data; }
  const AsyncError& Error() const { return mState->error; }
  const engine::WebRequestPtr& Target() const { return mState->target; }
  float Progress() const { return mState->progress; }
  const std::any& UserData() const { return mProgressCb->UserData; }
  void SetUserData(std::any userData) { mProgressCb->UserData = std::move(userData); }

 private:
  struct State {
    bool finished = false;
    engine::WebRequestPtr request;
    std::string data;
    AsyncError error;
    engine::WebRequestPtr target;
    float progress = 0.0f;
  };
  std::shared_ptr<State> mState;
  WebRequestCallback mProgressCb;
};

}  // namespace vh
