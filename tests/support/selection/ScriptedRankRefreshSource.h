#pragma once
// A rank-period source the test scripts: it counts the requests and answers each at once with
// the scripted text, or holds it for the test to answer when it likes. Header only.
#include <memory>
#include <string>

#include "core/net/GameSvrCallback.h"
#include "selection/modeentry/RankRefreshCache.h"

namespace vhtest {

// A reply the test answers when it likes.
class ScriptedReply : public vh::GameSvrCallback {
 public:
  void Answer(const std::string& text) { HandleReply(text, "test"); }
};

class ScriptedRankRefreshSource : public vh::IRankRefreshInfoSource {
 public:
  explicit ScriptedRankRefreshSource(std::string scripted = {}) : answer(std::move(scripted)) {}

  std::string answer;
  bool hold = false;
  int requests = 0;
  std::shared_ptr<ScriptedReply> held;
  vh::GameSvrCallbackPtr GetRankRefreshInfo() override {
    ++requests;
    auto reply = std::make_shared<ScriptedReply>();
    if (hold)
      held = reply;
    else
      reply->Answer(answer);
    return reply;
  }
};

}  // namespace vhtest
