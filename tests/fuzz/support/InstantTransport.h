#pragma once
// A web transport for fuzz targets: every request is answered on the next poll with status
// 200 and the body the target set last. Nothing goes to the network.
#include <memory>
#include <string>
#include <vector>

#include "platform/net/IWebTransport.h"
#include "platform/net/WebRequest.h"

namespace vhfuzz {

class InstantTransport final : public engine::IWebTransport {
 public:
  // Installs a new one as the current transport, for the rest of the process.
  static std::shared_ptr<InstantTransport> Install();

  void SetBody(std::string body) { mBody = std::move(body); }
  bool idle() const { return mOpen.empty(); }

  void Start(const std::shared_ptr<engine::WebRequest>& request) override { mOpen.push_back(request); }
  void Abort(engine::WebRequest& request) override;
  void Poll() override;

 private:
  std::string mBody;
  std::vector<std::shared_ptr<engine::WebRequest>> mOpen;
};

}  // namespace vhfuzz
