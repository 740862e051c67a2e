/*
 * Gathers log lines in memory and lets one coroutine send them: it waits an interval, checks the
 * login, then posts the whole cache as one JSON object. The count of failed posts is shared with
 * the request's handlers and decides how long the coroutine pauses.
 */
#include "core/log/NetLogHandler.h"

#include <algorithm>

#include "core/log/LogManager.h"
#include "core/net/HttpManager.h"
#include "platform/data/JsonData.h"

namespace vh {

NetLogHandler::NetLogHandler(LogManager* manager, AuthProvider auth)
    : mManager(manager), mAuth(std::move(auth)), mNetLogAddress(manager->NetLogAddress) {
  mTask = engine::StartCoroutine(manager, UpdateLog());
}

NetLogHandler::~NetLogHandler() { engine::StopCoroutine(mTask); }

void NetLogHandler::LogFormat(engine::LogType, std::string_view line) {
  // Lines that come in while a round is being processed, its pause included, are not cached, so
  // what posting itself logs does not feed the next batch.
  if (!mOnLogProc) mLogCache.emplace_back(line);
}

engine::Task NetLogHandler::UpdateLog() {
  *mFailures = 0;
  while (true) {
    engine::WaitForSecondsRealtime interval(mManager->NetLogRefreshTime);
    co_await interval;
    mOnLogProc = true;
    IAuthBridge* auth = mAuth ? mAuth() : nullptr;
    if (auth && auth->IsLoginSuccessed()) {
      if (!mId) mId = auth->GetId();
      if (!mLogCache.empty()) {
        Post();
        // One second per failure in a row, at most ten: 3 failures pause 3 seconds, 15 pause 10.
        if (*mFailures != 0) co_await engine::WaitForSeconds{static_cast<float>(std::min(*mFailures, 10))};
      }
    } else if (mLogCache.size() >= static_cast<std::size_t>(MaxLog)) {
      mLogCache.clear();
    }
    mOnLogProc = false;
  }
}

void NetLogHandler::Post() {
  engine::JsonData batch = engine::JsonData::NewObject();
  batch.Set("id", *mId);
  engine::JsonData& lines = batch.Set("log", engine::JsonData::NewArray());
  for (const auto& line : mLogCache) lines.Add(line);
  mLogCache.clear();
  IHttpClient* http = IHttpClient::Current();
  if (!http) return;
  auto cb = std::make_shared<ProgressCallback<engine::WebRequestPtr>>();
  // The handlers hold the counter, not this object, so a reply may arrive after the sink is gone.
  cb->OnError.Add([failures = mFailures](const AsyncError&, const std::any&) { ++*failures; });
  cb->OnFinish.Add([failures = mFailures](const engine::WebRequestPtr&, const std::any&) { *failures = 0; });
  http->HttpPost(mNetLogAddress, HttpManager::ContentType_TextPlain, batch.ToJson(true), nullptr, cb, Timeout);
}

}  // namespace vh
