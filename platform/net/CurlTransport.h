#pragma once
// Web requests over libcurl's multi interface, moved on by Poll once per frame; nothing here
// waits. Names resolve on libcurl's resolver threads; TLS peers and host names are always
// verified.
#include <curl/curl.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/net/IWebTransport.h"
#include "platform/net/WebRequest.h"

namespace engine {

class CurlTransport final : public IWebTransport {
 public:
  static constexpr long kConnectTimeoutSeconds = 10;

  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Start(const std::shared_ptr<WebRequest>& request) override;
  void Abort(WebRequest& request) override;
  void Poll() override;

  // Trust anchors other than the system's (tests with their own authority).
  void SetCaFile(std::filesystem::path path) { mCaFile = std::move(path); }
  std::size_t runningCount() const { return mTransfers.size(); }

 private:
  struct Transfer;
  void Finish(CURL* easy, CURLcode result);
  void Fail(const std::shared_ptr<WebRequest>& request, std::string error);

  CURLM* mMulti;
  std::map<CURL*, std::unique_ptr<Transfer>> mTransfers;
  std::filesystem::path mCaFile;
};

}  // namespace engine
