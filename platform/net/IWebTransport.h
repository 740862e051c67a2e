#pragma once
// What carries web requests: libcurl in the game, a scripted one in tests.
#include <memory>

namespace engine {

class WebRequest;

class IWebTransport {
 public:
  virtual ~IWebTransport() = default;
  virtual void Start(const std::shared_ptr<WebRequest>& request) = 0;
  // Ends a running request with the error "Request aborted"; a finished one is left alone.
  virtual void Abort(WebRequest& request) = 0;
  // Moves every running transfer on without waiting; completions are reported from here.
  virtual void Poll() = 0;

  // The transport new requests go to: libcurl unless another was installed.
  static std::shared_ptr<IWebTransport> Current();
  // Installs a transport (tests); null goes back to libcurl.
  static void Install(std::shared_ptr<IWebTransport> transport);
};

}  // namespace engine
