#pragma once
// A cpp-httplib server on 127.0.0.1 at a free port, listening once Start returns and stopped
// and joined by the destructor; HTTPS when given a certificate. Add routes before Start.
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace vhtest {

class LoopbackServer {
 public:
  LoopbackServer() : mServer(std::make_unique<httplib::Server>()) {}
  LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
      : mServer(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), mTls(true) {}
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return *mServer; }
  // Binds, starts the listening thread and waits until it accepts.
  void Start();
  int port() const { return mPort; }
  std::string Url(const std::string& path = "/") const;

 private:
  std::unique_ptr<httplib::Server> mServer;
  bool mTls = false;
  std::thread mThread;
  int mPort = -1;
};

}  // namespace vhtest
