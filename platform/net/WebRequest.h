#pragma once
// One HTTP request and, once done, its reply: the engine's web request as the game uses it.
// A transport carries it; results are written by the transport on the main thread.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/IWebTransport.h"

namespace engine {

// Error texts of requests ended without a reply.
inline constexpr const char* kWebErrorAborted = "Request aborted";
inline constexpr const char* kWebErrorTimeout = "Request timeout";
// Logged when a server's certificate fails the standard validation.
// Logged, then the transport's reason, when a peer's certificate is refused; the request's error
// is kCertificateFailedError, ": " and the reason.
inline constexpr const char* kCertificateRejectedLog = "Failed to SSL certificate validation.";
inline constexpr const char* kCertificateFailedError = "Unable to complete SSL connection";

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Transfer slower than this many bytes per second for this many seconds ends a download.
  struct LowSpeedAbort {
    long bytesPerSecond = 1;
    long seconds = 30;
  };

  // What a transport reports when a request ends.
  struct Reply {
    long responseCode = 0;
    std::string statusLine;  // "HTTP/1.1 404 Not Found"
    Headers headers;
    std::string body;  // buffered replies only
    bool networkError = false;
    std::string error;  // for network errors
  };

  static std::shared_ptr<WebRequest> Create(std::string method, std::string url);

  const std::string& method() const { return mMethod; }
  const std::string& url() const { return mUrl; }

  void SetRequestHeader(std::string name, std::string value);
  const Headers& requestHeaders() const { return mRequestHeaders; }
  std::optional<std::string> GetRequestHeader(const std::string& name) const;
  void SetUploadData(std::string bytes) { mUploadData = std::move(bytes); }
  const std::string& uploadData() const { return mUploadData; }
  // Whole seconds; 0 means none.
  void SetTimeout(int seconds) { mTimeout = seconds; }
  int timeout() const { return mTimeout; }
  // Writes the body into this file instead of keeping it (through a temporary name).
  void SetDownloadFile(std::filesystem::path path) { mDownloadPath = std::move(path); }
  const std::optional<std::filesystem::path>& downloadPath() const { return mDownloadPath; }
  void SetLowSpeedAbort(LowSpeedAbort limit) { mLowSpeed = limit; }
  const std::optional<LowSpeedAbort>& lowSpeedAbort() const { return mLowSpeed; }

  // Hands the request to the installed transport (once).
  void SendWebRequest();
  void SendWebRequest(const std::shared_ptr<IWebTransport>& transport);
  // Inline, so that modules which do not link the transports can abort too.
  void Abort() {
    if (mDone) return;
    if (auto transport = mTransport.lock()) transport->Abort(*this);
  }

  bool isDone() const { return mDone; }
  bool isNetworkError() const { return mDone && mReply.networkError; }
  bool isHttpError() const { return mDone && !mReply.networkError && mReply.responseCode >= 400; }
  // The network error's text, or the status line of an HTTP error; empty otherwise.
  std::string error() const;
  long responseCode() const { return mReply.responseCode; }
  float downloadProgress() const { return mProgress; }
  const std::string& downloadedData() const { return mReply.body; }
  const Headers& responseHeaders() const { return mReply.headers; }
  // First response header of this name, compared without case.
  std::optional<std::string> GetResponseHeader(const std::string& name) const;

  // Transport side.
  void ReportProgress(float progress) { mProgress = progress; }
  void Complete(Reply reply);

 private:
  WebRequest(std::string method, std::string url) : mMethod(std::move(method)), mUrl(std::move(url)) {}

  std::string mMethod;
  std::string mUrl;
  Headers mRequestHeaders;
  std::string mUploadData;
  int mTimeout = 0;
  std::optional<std::filesystem::path> mDownloadPath;
  std::optional<LowSpeedAbort> mLowSpeed;
  std::weak_ptr<IWebTransport> mTransport;
  bool mSent = false;
  bool mDone = false;
  float mProgress = 0.0f;
  Reply mReply;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
