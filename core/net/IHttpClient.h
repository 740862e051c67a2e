#pragma once
// The HTTP client as its users call it: GET, POST and file downloads reporting through a
// ProgressCallback of the web request. HttpManager implements it and registers itself when it
// wakes; users reach it through Current, so they need nothing of this module but this header.
#include <map>
#include <string>

#include "core/async/ProgressCallback.h"
#include "platform/net/WebRequest.h"
#include "platform/object/Ref.h"

namespace vh {

inline constexpr const char* kNoInternet = "NoInternet";
inline constexpr const char* kWebRequestError = "WebRequest get error:";
inline constexpr const char* kWebRequestErrorUrl = " url:";
inline constexpr const char* kWaitForHttpFailed = "Failed to WaitForHttpProgressCallback:";

using HttpHeaders = std::map<std::string, std::string>;
using WebRequestCallback = ProgressCallbackPtr<engine::WebRequestPtr>;

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  // Time-outs in whole seconds, 0 for none; header may be null.
  virtual void HttpGet(const std::string& url, const HttpHeaders* header, WebRequestCallback cb, int timeout) = 0;
  virtual void HttpPost(const std::string& url, const std::string& contentType, std::string data,
                        const HttpHeaders* header, WebRequestCallback cb, int timeout) = 0;
  virtual void Download(const std::string& url, const std::string& path, WebRequestCallback cb) = 0;

  // The client in force: the latest HttpManager that woke; null without one.
  static IHttpClient* Current() { return Slot().get(); }
  static void SetCurrent(IHttpClient* client) { Slot().Reset(client); }

 private:
  static engine::Ref<IHttpClient>& Slot() {
    static engine::Ref<IHttpClient> slot;
    return slot;
  }
};

}  // namespace vh
