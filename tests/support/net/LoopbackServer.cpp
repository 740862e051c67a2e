/*
 * Runs a web server on its own thread from Start until destruction. Start binds on the calling
 * thread, so the port is known before listening begins, and Url builds addresses from it. The
 * destructor does nothing to a server that was never started.
 */
#include "tests/support/net/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

namespace vhtest {

LoopbackServer::~LoopbackServer() {
  if (mThread.joinable()) {
    mServer->stop();
    mThread.join();
  }
}

void LoopbackServer::Start() {
  // A client's kept-alive connection must not hold the stop for long.
  mServer->set_keep_alive_timeout(1);
  mPort = mServer->bind_to_any_port("127.0.0.1");
  if (mPort < 0) throw std::runtime_error("loopback server could not bind");
  mThread = std::thread([this] { mServer->listen_after_bind(); });
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!mServer->is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackServer::Url(const std::string& path) const {
  return (mTls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(mPort) + path;
}

}  // namespace vhtest
