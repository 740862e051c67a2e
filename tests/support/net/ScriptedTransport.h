#pragma once
// A web transport that answers from a script, a set number of frames after the request was
// sent, so tests can assert frame by frame. Requests without a scripted answer stay open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/IWebTransport.h"
#include "platform/net/WebRequest.h"

namespace vhtest {

struct ScriptedReply {
  int afterFrames = 1;
  long code = 200;
  std::string body;
  engine::WebRequest::Headers headers;
  std::string networkError;  // non-empty: the request fails with this text
};

class ScriptedTransport final : public engine::IWebTransport {
 public:
  using Match = std::function<bool(const engine::WebRequest&)>;

  // Installs a new one as the current transport; IWebTransport::Install(nullptr) puts libcurl back.
  static std::shared_ptr<ScriptedTransport> Install();
  ~ScriptedTransport() override;

  // The first unused script whose match accepts a request answers it.
  void Script(Match match, ScriptedReply reply);
  // Any request whose URL ends with the text.
  void ScriptUrl(const std::string& urlSuffix, ScriptedReply reply);
  void ScriptAny(ScriptedReply reply);

  const std::vector<engine::WebRequestPtr>& sent() const { return mSent; }
  std::size_t openCount() const { return mOpen.size(); }

  void Start(const std::shared_ptr<engine::WebRequest>& request) override;
  void Abort(engine::WebRequest& request) override;
  void Poll() override;

 private:
  struct Pending {
    engine::WebRequestPtr request;
    int sentFrame = 0;
    std::optional<ScriptedReply> reply;
  };
  struct Entry {
    Match match;
    ScriptedReply reply;
  };
  void Deliver(Pending& pending);

  std::vector<Entry> mScripts;
  std::vector<engine::WebRequestPtr> mSent;
  std::vector<Pending> mOpen;
};

}  // namespace vhtest
