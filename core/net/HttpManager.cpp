/*
 * Builds web requests for GET, POST and download, and runs each one as a coroutine that reports
 * through the caller's callback. The three entry points differ in how they set up the request,
 * then meet in Send, which picks RunRequest or, without a network, ReportNoInternet. Requests move
 * on because the frame hook added in Awake polls the transport, so Awake has to run before an
 * outcome can be expected from here.
 */
#include "core/net/HttpManager.h"

#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/Runtime.h"
#include "platform/loop/TaskRunner.h"
#include "platform/net/IWebTransport.h"

namespace vh {

void HttpManager::Awake() {
  IHttpClient::SetCurrent(this);
  if (auto* runtime = engine::Runtime::Current())
    mPollHook = runtime->AddFrameHook(engine::FramePhase::Input, [] { engine::IWebTransport::Current()->Poll(); });
}

void HttpManager::OnDestroy() {
  // Zero means no hook was added, which happens when Awake found no runtime.
  if (auto* runtime = engine::Runtime::Current(); runtime && mPollHook) runtime->RemoveFrameHook(mPollHook);
  mPollHook = 0;
}

bool HttpManager::InternetReachable() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void HttpManager::HttpGet(const std::string& url, const HttpHeaders* header, WebRequestCallback cb, int timeout) {
  auto request = engine::WebRequest::Create("GET", url);
  request->SetTimeout(timeout);
  if (header)
    for (const auto& [name, value] : *header) request->SetRequestHeader(name, value);
  Send(std::move(request), std::move(cb));
}

void HttpManager::HttpPost(const std::string& url, const std::string& contentType, std::string data,
                           const HttpHeaders* header, WebRequestCallback cb, int timeout) {
  auto request = engine::WebRequest::Create("POST", url);
  request->SetTimeout(timeout);
  request->SetRequestHeader("Content-Type", contentType);
  if (header)
    for (const auto& [name, value] : *header) request->SetRequestHeader(name, value);
  request->SetUploadData(std::move(data));
  Send(std::move(request), std::move(cb));
}

void HttpManager::Download(const std::string& url, const std::string& path, WebRequestCallback cb) {
  auto request = engine::WebRequest::Create("GET", url);
  request->SetDownloadFile(path);
  // No overall time-out is set, since a large file may rightly take long; only a transfer that
  // stays too slow is ended.
  request->SetLowSpeedAbort({DownloadLowSpeedLimit, DownloadLowSpeedTime});
  Send(std::move(request), std::move(cb));
}

void HttpManager::Send(engine::WebRequestPtr request, WebRequestCallback cb) {
  // An empty callback stands in for null, so the tasks can report without testing for one.
  if (!cb) cb = std::make_shared<ProgressCallback<engine::WebRequestPtr>>();
  if (!InternetReachable()) {
    engine::StartCoroutine(this, ReportNoInternet(std::move(cb)));
    return;
  }
  engine::StartCoroutine(this, RunRequest(std::move(request), std::move(cb)));
}

engine::Task HttpManager::ReportNoInternet(WebRequestCallback cb) {
  // Waiting a frame keeps the error out of the caller's own call, as RunRequest does with its
  // outcomes.
  co_await engine::NextFrame{};
  cb->TouchError(MakeAsyncError(kNoInternet));
}

// The parameters are taken by value because the coroutine runs on after Send has returned.
engine::Task HttpManager::RunRequest(engine::WebRequestPtr request, WebRequestCallback cb) {
  // The handle goes out before sending, so listeners hold it before progress or an outcome
  // arrives.
  cb->TouchBegin(request);
  request->SendWebRequest();
  // At least one frame passes: the outcome never arrives inside the call that sent it.
  do {
    co_await engine::NextFrame{};
    cb->TouchProgress(request->downloadProgress());
  } while (!request->isDone());
  if (request->isNetworkError() || request->isHttpError()) {
    // For error E and address U the text reads "WebRequest get error:E url:U".
    std::string message = kWebRequestError + request->error() + kWebRequestErrorUrl + request->url();
    cb->TouchError(MakeAsyncError(message));
    engine::Debug::LogError(message);
    co_return;
  }
  cb->TouchFinish(request);
}

}  // namespace vh
