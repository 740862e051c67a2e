// Network faults on a loopback server, over libcurl: every broken reply to a game-server
// message ends the message as failed (a network error or a reply error, as the table says),
// within its time, without touching the server clock; a configuration fetch that only meets
// broken replies ends unloaded.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/config/ConfigManager.h"
#include "core/net/GameServer.h"
#include "core/storage/CompressManager.h"
#include "platform/net/CurlTransport.h"
#include "tests/support/net/LoopbackServer.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Compresses with the game's own manager, so the bytes have the format a compressed reply is
// expected to have.
std::string Zlib(const std::string& text) {
  std::string bytes;
  vh::CompressManager::CompressString(text, bytes, vh::CompressManager::Compresszlib);
  return bytes;
}

// One way a reply can go wrong. The flag compressed selects how the message is sent, and
// networkError tells a failed transfer from a reply that arrived whole but was refused.
struct ReplyFault {
  std::string name;
  bool compressed;
  Handler reply;
  bool networkError;  // else the reply arrives and is refused
};

// Built once and returned by reference, so the test can read the rows again after the handlers
// have been registered.
const std::vector<ReplyFault>& ReplyFaults() {
  static const std::vector<ReplyFault> faults = {
      {"server error", false, [](auto&, auto& res) { res.status = 500; }, true},
      {"not found", true, [](auto&, auto& res) { res.status = 404; }, true},
      {"empty reply", false, [](auto&, auto& res) { res.set_content("", "text/plain"); }, false},
      {"cut JSON", false, [](auto&, auto& res) { res.set_content(R"({"errorId":"0","svr)", "text/plain"); }, false},
      {"JSON that is no object", false, [](auto&, auto& res) { res.set_content(R"(["errorId","0"])", "text/plain"); }, false},
      {"no error id", false, [](auto&, auto& res) { res.set_content(R"({"svrTime":5})", "text/plain"); }, false},
      {"error id of another type", false, [](auto&, auto& res) { res.set_content(R"({"errorId":0,"svrTime":5})", "text/plain"); }, false},
      {"plain reply to a compressed message", true,
       [](auto&, auto& res) { res.set_content(R"({"errorId":"0","svrTime":5})", "text/plain"); }, false},
      {"cut compressed reply", true,
       [](auto&, auto& res) { res.set_content(Zlib(R"({"errorId":"0","svrTime":5})").substr(0, 12), "application/octet-stream"); },
       false},
      {"compressed reply to a plain message", false,
       [](auto&, auto& res) { res.set_content(Zlib(R"({"errorId":"0","svrTime":5})"), "application/octet-stream"); }, false},
      {"connection dropped inside the body", false,
       [](auto&, auto& res) {
         // The reply announces 1000 bytes, but the provider writes 11 and returns false, which
         // makes the server give up on the connection. The client is left with an incomplete body,
         // which counts as a network error.
         res.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
           sink.write(R"({"errorId":)", 11);
           return false;
         });
       },
       true},
      {"reply slower than the time-out", false,
       [](auto&, auto& res) {
         // The sleep of 2.5 seconds outlasts the time-out of 1 second that the test sets, so the
         // valid body comes too late to count.
         std::this_thread::sleep_for(std::chrono::milliseconds(2500));
         res.set_content(R"({"errorId":"0","svrTime":5})", "text/plain");
       },
       true},
  };
  return faults;
}

class NetworkFaultTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the libcurl transport is installed after
  // the world is set up and requests go over real sockets.
  NetworkFaultTest() { engine::IWebTransport::Install(std::make_shared<engine::CurlTransport>()); }

  // Steps frames in real time until the condition holds or the seconds went by.
  template <class Condition>
  bool RunUntil(Condition condition, int seconds = 10) {
    // The limit is real time and not a frame count, because the server answers from its own
    // threads at its own pace. A steady clock is not affected by changes of the system time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      world.game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more so that a condition met by the last step still counts, even if the deadline
    // has passed by then.
    return condition();
  }

  // The world goes first: its transport closes the kept-alive connections the server waits on.
  vhtest::LoopbackServer server;
  // Members are destroyed in reverse order of declaration, so this one must stay below the server.
  vhtest::NetTestWorld world;
};

TEST_F(NetworkFaultTest, EveryBrokenGameServerReplyEndsTheMessageAsFailed) {
  const std::vector<ReplyFault>& faults = ReplyFaults();
  for (std::size_t i = 0; i < faults.size(); ++i) {
    // The index in the address ties each row to its handler. The addresses are distinct for
    // indices 0 to 11, but index 12 would get the plain address /fault12, which is already the
    // compressed address of row 1.
    server.server().Post("/fault" + std::to_string(i), faults[i].reply);
    server.server().Post("/fault" + std::to_string(i) + "2", faults[i].reply);  // the compressed form's address
  }
  server.Start();
  auto* gameServer = world.root->AddComponent<vh::GameServer>();
  gameServer->GlobalUrl = server.Url("");
  // One second keeps the slow case short while still giving the other replies time to arrive over
  // loopback.
  gameServer->Timeout = 1;

  for (std::size_t i = 0; i < faults.size(); ++i) {
    const ReplyFault& fault = faults[i];
    SCOPED_TRACE(fault.name);
    // One component sends all the messages, so every row also shows that the failure before it did
    // not block the next message.
    gameServer->Compression = fault.compressed;
    auto reply = gameServer->SendMsg("/fault" + std::to_string(i), vh::GameServer::MakeMsg("FaultReq"));
    // An assertion that stops the test, because the checks below mean nothing for a message that
    // is still under way.
    ASSERT_TRUE(RunUntil([&] { return reply->IsDone(); })) << "the message never ended";
    EXPECT_FALSE(reply->Success());
    // The error text must be present exactly when the row expects a network error. A reply that
    // arrived and was refused leaves it empty.
    EXPECT_EQ(!reply->NetError().empty(), fault.networkError) << reply->NetError();
    EXPECT_NE(reply->ErrorId(), "0") << "a refused reply must not read as success";
    // Several refused bodies carry svrTime 5, so a clock that was set before the reply had been
    // checked would show up here.
    EXPECT_EQ(gameServer->SvrTime(), 0) << "a refused reply set the server clock";
  }
}

TEST_F(NetworkFaultTest, AGameServerThatIsNotListeningFailsTheMessage) {
  auto* gameServer = world.root->AddComponent<vh::GameServer>();
  // Port 1 normally has no listener, so the connection is refused. No loopback server is started
  // in this test.
  gameServer->GlobalUrl = "http://127.0.0.1:1";
  auto reply = gameServer->SendMsg("/msg", vh::GameServer::MakeMsg("FaultReq"));
  ASSERT_TRUE(RunUntil([&] { return reply->IsDone(); }));
  EXPECT_FALSE(reply->Success());
  EXPECT_FALSE(reply->NetError().empty());
}

TEST_F(NetworkFaultTest, AConfigurationFetchThatMeetsOnlyBrokenRepliesEndsUnloaded) {
  int asked = 0;
  // The handler runs on a server thread while the test reads the counter on its own, so both take
  // this lock.
  std::mutex mutex;
  server.server().Get("/config.xml", [&](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex);
    // A server error, then markup that is cut, then a reply that is no XML at all.
    switch (asked++) {
      case 0: res.status = 503; break;
      case 1: res.set_content("<Config><AndroidServer>http://gs</Andr", "text/xml"); break;
      default: res.set_content("{\"not\":\"xml\"}", "text/xml"); break;
    }
  });
  server.Start();
  auto* config = world.root->AddComponent<vh::ConfigManager>();
  auto wait = config->LoadXmlFromUrl(server.Url("/config.xml"));
  // Allows 20 seconds instead of the usual 10, because the wait covers all the attempts of one
  // fetch.
  ASSERT_TRUE(RunUntil([&] { return !wait->KeepWaiting(); }, 20));
  EXPECT_FALSE(config->LoadSuccess());
  // Getting the fallback back shows that no value was stored under this name by the broken
  // replies.
  EXPECT_EQ(config->GetPlatformString("Server", "fallback"), "fallback");
  std::lock_guard lock(mutex);
  // Equality checks both directions: the fetch does not give up early, and it does not ask again
  // after the last permitted try.
  EXPECT_EQ(asked, vh::ConfigManager::kMaxTries);
}

}  // namespace
