#pragma once
// The wait object of one game-server message: transport error, error id and parsed reply.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/net/IHttpClient.h"
#include "platform/data/JsonData.h"
#include "platform/loop/WaitObject.h"

namespace vh {

inline constexpr const char* kErrorIdKey = "errorId";
inline constexpr const char* kSuccessErrorId = "0";
inline constexpr const char* kAttachedTwice = "GameSvrCallback has attached.";

class GameSvrCallback : public engine::WaitObject, public std::enable_shared_from_this<GameSvrCallback> {
 public:
  using FinishHandler = std::function<void(const engine::JsonData& msg, const std::any& userData)>;
  using ProgressHandler = std::function<void(float progress, const std::any& userData)>;
  using ErrorHandler = std::function<void(const AsyncError& error, const std::any& userData)>;

  bool KeepWaiting() override { return !mIsDone; }
  virtual void FinishFunc(const engine::WebRequestPtr& request, const std::any& userData);
  virtual void ProgressFunc(float progress, const std::any& userData);
  virtual void ErrorFunc(const AsyncError& error, const std::any& userData);

  bool Success() const { return mNetError.empty() && mErrorId == kSuccessErrorId; }
  bool LogicSuccess() const { return Success(); }
  const engine::JsonData& Msg() const { return mMsg; }
  const std::string& ErrorId() const { return mErrorId; }
  const std::string& NetError() const { return mNetError; }
  bool IsDone() const { return mIsDone; }
  float Progress() const { return mProgress; }

  GameSvrCallback& SetFinish(FinishHandler handler);
  GameSvrCallback& SetProgress(ProgressHandler handler);
  GameSvrCallback& SetError(ErrorHandler handler);

  WebRequestCallback NewProgressCallback();
  // Throws std::logic_error on a second attach.
  void AttachProgressCallback(const WebRequestCallback& callback);

  // The reply text of a request; compressed replies are expanded. Empty when that fails.
  static std::optional<std::string> ReplyText(const engine::WebRequest& request, bool compressed);

 protected:
  // Parses the text, reads the error id and runs the finish handlers.
  void HandleReply(const std::optional<std::string>& text, const std::string& url);

 private:
  std::vector<FinishHandler> mFinishFunc;
  std::vector<ProgressHandler> mProgressFunc;
  std::vector<ErrorHandler> mErrorFunc;
  bool mHasAttach = false;
  float mProgress = 0.0f;
  engine::JsonData mMsg;
  std::string mErrorId;
  bool mIsDone = false;
  std::string mNetError;
};

using GameSvrCallbackPtr = std::shared_ptr<GameSvrCallback>;

}  // namespace vh
