/*
 * Lets a caller wait for one game-server message and passes its outcome to handlers.
 * AttachProgressCallback ties the object to a request; a finished request goes through FinishFunc
 * to HandleReply, which parses the text and runs the finish handlers, while a transport error goes
 * to ErrorFunc. Handlers run in the order they were added.
 */
#include "core/net/GameSvrCallback.h"

#include <stdexcept>

#include "core/storage/CompressManager.h"
#include "platform/log/Debug.h"

namespace vh {

namespace {
constexpr const char* kNeedErrorId = "NeedErrorId:";
constexpr const char* kNeedErrorIdUrl = " url: ";
constexpr const char* kReplyNotJson = "Game server reply is not JSON: ";
}  // namespace

std::optional<std::string> GameSvrCallback::ReplyText(const engine::WebRequest& request, bool compressed) {
  if (!compressed) return request.downloadedData();
  std::string text;
  if (!CompressManager::DecompressString(request.downloadedData(), text, CompressManager::Decompresszlib))
    return std::nullopt;
  return text;
}

void GameSvrCallback::FinishFunc(const engine::WebRequestPtr& request, const std::any&) {
  HandleReply(ReplyText(*request, false), request->url());
}

void GameSvrCallback::HandleReply(const std::optional<std::string>& text, const std::string& url) {
  // Set before the checks so that the waiting caller resumes even on an unusable reply. The
  // returns below run no handlers and leave the error id empty, so Success is false.
  mIsDone = true;
  if (!text) {
    engine::Debug::LogError(kReplyNotJson + url);
    return;
  }
  auto parsed = engine::JsonData::Parse(*text);
  if (!parsed.Ok() || !parsed.value->IsObject()) {
    engine::Debug::LogError(kReplyNotJson + url + " " + parsed.error);
    return;
  }
  mMsg = std::move(*parsed.value);
  const engine::JsonData* errorId = mMsg.Find(kErrorIdKey);
  // The id must be a string: a numeric 0 counts as missing. Such a reply is logged but still
  // reaches the finish handlers.
  if (errorId && errorId->IsString()) {
    mErrorId = errorId->GetString();
  } else {
    engine::Debug::LogError(kNeedErrorId + mMsg.ToJson(true) + kNeedErrorIdUrl + url);
  }
  // A handler must not call SetFinish on this object, since growing the vector would invalidate
  // the loop.
  for (const auto& handler : mFinishFunc) handler(mMsg, {});
}

void GameSvrCallback::ProgressFunc(float progress, const std::any&) {
  mProgress = progress;
  for (const auto& handler : mProgressFunc) handler(progress, {});
}

void GameSvrCallback::ErrorFunc(const AsyncError& error, const std::any&) {
  mIsDone = true;
  mNetError = ErrorMessage(error);
  for (const auto& handler : mErrorFunc) handler(error, {});
}

// An empty handler is skipped because calling it would throw. One added after the reply has been
// handled is not run.
GameSvrCallback& GameSvrCallback::SetFinish(FinishHandler handler) {
  if (handler) mFinishFunc.push_back(std::move(handler));
  return *this;
}

GameSvrCallback& GameSvrCallback::SetProgress(ProgressHandler handler) {
  if (handler) mProgressFunc.push_back(std::move(handler));
  return *this;
}

GameSvrCallback& GameSvrCallback::SetError(ErrorHandler handler) {
  if (handler) mErrorFunc.push_back(std::move(handler));
  return *this;
}

WebRequestCallback GameSvrCallback::NewProgressCallback() {
  auto callback = std::make_shared<ProgressCallback<engine::WebRequestPtr>>();
  AttachProgressCallback(callback);
  return callback;
}

// The object must already be owned by a shared_ptr, or shared_from_this throws. It holds a single
// result, hence the limit to one request.
void GameSvrCallback::AttachProgressCallback(const WebRequestCallback& callback) {
  if (mHasAttach) throw std::logic_error(kAttachedTwice);
  mHasAttach = true;
  // The request task holds the record; the handlers keep this wait object alive until it ends.
  auto self = shared_from_this();
  callback->OnFinish.Add([self](const engine::WebRequestPtr& request, const std::any& userData) {
    self->FinishFunc(request, userData);
  });
  callback->OnProgress.Add([self](float progress, const std::any& userData) { self->ProgressFunc(progress, userData); });
  callback->OnError.Add([self](const AsyncError& error, const std::any& userData) { self->ErrorFunc(error, userData); });
  callback->UserData.reset();
}

}  // namespace vh
