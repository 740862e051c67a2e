#pragma once
// Web requests over libcurl, each finished by the next frame: every poll waits (up to a bound)
// until the transfers running then are done. Runs on the simulated clock use it, so that a
// scripted run sees each reply at the same frame however fast the frames or the network go.
#include <chrono>
#include <memory>
#include <thread>

#include "platform/net/CurlTransport.h"

namespace engine {

class SettledWebTransport final : public IWebTransport {
 public:
  static constexpr std::chrono::seconds kLongestWait{10};

  void Start(const std::shared_ptr<WebRequest>& request) override { mCurl.Start(request); }
  void Abort(WebRequest& request) override { mCurl.Abort(request); }
  void Poll() override {
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    mCurl.Poll();
    while (mCurl.runningCount() > 0 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      mCurl.Poll();
    }
  }

 private:
  CurlTransport mCurl;
};

}  // namespace engine
