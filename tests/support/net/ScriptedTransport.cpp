/*
 * Plays the network for tests: Start pairs a request with a scripted reply, and Poll completes it
 * once enough frames have passed. Scripts are looked up only at the moment a request starts, so
 * they must be added beforehand. Requests waiting for a reply sit in mOpen until Poll delivers
 * them or Abort fails them, while mSent keeps every request started.
 */
#include "tests/support/net/ScriptedTransport.h"

#include <algorithm>
#include <fstream>

#include "platform/loop/Time.h"

namespace vhtest {

std::shared_ptr<ScriptedTransport> ScriptedTransport::Install() {
  auto transport = std::shared_ptr<ScriptedTransport>(new ScriptedTransport());
  engine::IWebTransport::Install(transport);
  return transport;
}

ScriptedTransport::~ScriptedTransport() = default;

void ScriptedTransport::Script(Match match, ScriptedReply reply) { mScripts.push_back({std::move(match), std::move(reply)}); }

void ScriptedTransport::ScriptUrl(const std::string& urlSuffix, ScriptedReply reply) {
  Script(
      [urlSuffix](const engine::WebRequest& request) {
        const std::string& url = request.url();
        // The size check comes first because the subtraction would wrap around for a URL shorter
        // than the suffix.
        return url.size() >= urlSuffix.size() && url.compare(url.size() - urlSuffix.size(), urlSuffix.size(), urlSuffix) == 0;
      },
      std::move(reply));
}

void ScriptedTransport::ScriptAny(ScriptedReply reply) {
  Script([](const engine::WebRequest&) { return true; }, std::move(reply));
}

void ScriptedTransport::Start(const std::shared_ptr<engine::WebRequest>& request) {
  mSent.push_back(request);
  Pending pending{request, engine::Time::frameCount(), std::nullopt};
  auto it = std::find_if(mScripts.begin(), mScripts.end(), [&](const Entry& entry) { return entry.match(*request); });
  if (it != mScripts.end()) {
    pending.reply = std::move(it->reply);
    // A script answers one request and is then used up; two identical requests need two scripts.
    mScripts.erase(it);
  }
  mOpen.push_back(std::move(pending));
}

void ScriptedTransport::Abort(engine::WebRequest& request) {
  auto it = std::find_if(mOpen.begin(), mOpen.end(), [&](const Pending& p) { return p.request.get() == &request; });
  if (it == mOpen.end()) return;
  // This copy keeps the request alive after the erase, since the caller's reference may point to
  // an object owned only by the list.
  auto owned = it->request;
  mOpen.erase(it);
  engine::WebRequest::Reply reply;
  reply.networkError = true;
  reply.error = engine::kWebErrorAborted;
  owned->Complete(std::move(reply));
}

void ScriptedTransport::Deliver(Pending& pending) {
  const ScriptedReply& script = *pending.reply;
  engine::WebRequest::Reply reply;
  reply.responseCode = script.networkError.empty() ? script.code : 0;
  reply.statusLine = "HTTP/1.1 " + std::to_string(script.code);
  reply.headers = script.headers;
  reply.networkError = !script.networkError.empty();
  reply.error = script.networkError;
  bool ok = !reply.networkError && script.code < 400;
  // A successful download goes to the file and leaves the reply body empty. When a download fails,
  // the file is not touched and the scripted body is dropped.
  if (ok && pending.request->downloadPath()) {
    std::ofstream(*pending.request->downloadPath(), std::ios::binary | std::ios::trunc) << script.body;
  } else if (!pending.request->downloadPath()) {
    reply.body = script.body;
  }
  pending.request->Complete(std::move(reply));
}

void ScriptedTransport::Poll() {
  int frame = engine::Time::frameCount();
  // Taking the list out first lets a request started during a delivery join mOpen without
  // disturbing this loop.
  std::vector<Pending> open = std::move(mOpen);
  mOpen.clear();
  for (auto& pending : open) {
    if (!pending.reply) {
      mOpen.push_back(std::move(pending));
      continue;
    }
    int elapsed = frame - pending.sentFrame;
    // With afterFrames 4 and a request sent in frame 10, polls in frames 11 and 13 report 0.25 and
    // 0.75, and frame 14 delivers. An afterFrames of 0 is delivered at the next poll, so the
    // division below never sees zero.
    if (elapsed >= pending.reply->afterFrames) {
      Deliver(pending);
    } else {
      pending.request->ReportProgress(static_cast<float>(elapsed) / static_cast<float>(pending.reply->afterFrames));
      mOpen.push_back(std::move(pending));
    }
  }
}

}  // namespace vhtest
