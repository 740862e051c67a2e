#pragma once
// A cpp-httplib server on 127.0.0.1 at a free port, listening before the constructor returns
// and stopped and joined by the destructor. Add routes with server() before Start.
#include <httplib.h>

#include <string>
#include <thread>

namespace vhtest {

class LoopbackServer {
 public:
  LoopbackServer() = default;
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return mServer; }
  // Binds, starts the listening thread and waits until it accepts.
  void Start();
  int port() const { return mPort; }
  std::string Url(const std::string& path = "/") const;

 private:
  httplib::Server mServer;
  std::thread mThread;
  int mPort = -1;
};

}  // namespace vhtest
