#pragma once
// The one way the game talks HTTP: GET, POST and file downloads, each a task on this component
// reporting through a ProgressCallback of the web request. It also moves the web transport on
// once per frame, before the frame's updates.
#include <string>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/net/IHttpClient.h"
#include "platform/loop/Task.h"
#include "platform/net/WebRequest.h"

namespace vh {

class HttpManager : public Singleton<HttpManager>, public IManagerBase, public IHttpClient {
 public:
  static constexpr const char* ContentType_TextPlain = "text/plain";
  static constexpr const char* ContentType_UrlEncoded = "application/x-www-form-urlencoded";
  static constexpr const char* ContentType_FormData = "multipart/form-data";
  static constexpr const char* ContentType_Json = "application/json";
  static constexpr const char* ContentType_OctetStream = "application/octet-stream";

  // A download slower than this for this long is ended, so a stalled server cannot hold the
  // download queue for ever.
  long DownloadLowSpeedLimit = 1;
  long DownloadLowSpeedTime = 30;

  void Awake() override;
  void OnDestroy() override;
  void Initial() override {}
  void Release() override {}

  void HttpGet(const std::string& url, const HttpHeaders* header, WebRequestCallback cb, int timeout) override;
  void HttpPost(const std::string& url, const std::string& contentType, std::string data, const HttpHeaders* header,
                WebRequestCallback cb, int timeout) override;
  void Download(const std::string& url, const std::string& path, WebRequestCallback cb) override;
  static bool InternetReachable();

 private:
  void Send(engine::WebRequestPtr request, WebRequestCallback cb);
  engine::Task ReportNoInternet(WebRequestCallback cb);
  engine::Task RunRequest(engine::WebRequestPtr request, WebRequestCallback cb);

  int mPollHook = 0;
};

}  // namespace vh
