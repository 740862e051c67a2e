#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/net/GameServer.h"
#include "core/storage/CompressManager.h"
#include "platform/loop/ClockSource.h"
#include "tests/core/net/GameServerTestSupport.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

using vh::GameServer;
using vh::GameSvrCallbackPtr;
using vhtest::ScriptedReply;

std::string Compress(const std::string& text) {
  std::string bytes;
  EXPECT_TRUE(vh::CompressManager::CompressString(text, bytes, vh::CompressManager::Compresszlib));
  return bytes;
}

std::string Expand(const std::string& bytes) {
  std::string text;
  EXPECT_TRUE(vh::CompressManager::DecompressString(bytes, text, vh::CompressManager::Decompresszlib));
  return text;
}

class GameServerTest : public ::testing::Test {
 protected:
  GameServerTest() {
    server = world.root->AddComponent<GameServer>();
    config = world.root->AddComponent<nettest::FakeConfig>();
    server->GlobalUrl = "http://gs.test";
    server->Router_Login = "/login";
    server->Router_UpdatePlayerData = "/update";
    server->Router_LoadPlayerData = "/load";
    server->Router_LoadRank = "/rank";
    server->Router_GetRankRefreshInfo = "/rankinfo";
    server->Router_GetWeekRankAward = "/weekaward";
    server->Router_GetSvrTime = "/time";
    server->Router_Mail = "/mail";
    server->Router_Like = "/like";
    server->Router_Pay = "/pay";
    server->SetRemoteConfig(config);
    server->SetAuthProvider([this] { return &auth; });
  }

  // Answers the next request with this reply text, compressed when the server compresses.
  void Reply(const std::string& text, engine::WebRequest::Headers headers = {}, bool compressed = false) {
    world.transport->ScriptAny({.body = compressed ? Compress(text) : text, .headers = std::move(headers)});
  }
  void Finish(const GameSvrCallbackPtr& callback) {
    ASSERT_TRUE(world.StepUntil([&] { return callback->IsDone(); }));
  }
  const engine::WebRequest& Last() { return *world.transport->sent().back(); }

  vhtest::NetTestWorld world;
  GameServer* server = nullptr;
  nettest::FakeConfig* config = nullptr;
  nettest::FakeAuth auth;
};

struct WireCase {
  const char* url;
  std::function<GameSvrCallbackPtr(GameServer&)> send;
  const char* body;
};

std::vector<WireCase> WireCases() {
  engine::JsonData root = engine::JsonData::NewObject();
  root.Set("gold", 5);
  root.Set("scenes", engine::JsonData::NewArray()).Add("a");
  return {
      {"/login", [](GameServer& s) { return s.Login(); }, R"({"msgId":"LoginReq","sessionKey":"secret-session-key"})"},
      {"/load", [](GameServer& s) { return s.LoadPlayerData(); }, R"({"msgId":"LoadPlayerDataReq"})"},
      {"/update", [root](GameServer& s) { return s.UpdatePlayerData(root); },
       R"({"msgId":"UpdatePlayerDataReq","dataRoot":{"gold":5,"scenes":["a"]}})"},
      {"/rank", [](GameServer& s) { return s.LoadRank("week"); }, R"({"msgId":"LoadRankReq","rankType":"week"})"},
      {"/weekaward", [](GameServer& s) { return s.GetWeekRankAward("tower"); },
       R"({"msgId":"GetWeekRankAwardReq","rankType":"tower"})"},
      {"/rankinfo", [](GameServer& s) { return s.GetRankRefreshInfo(); }, R"({"msgId":"GetRankRefreshInfoReq"})"},
      {"/time", [](GameServer& s) { return s.GetSvrTime(); }, R"({"msgId":"GetSvrTimeReq"})"},
      {"/mail", [](GameServer& s) { return s.GetMailState(); }, R"({"msgId":"GetMailStateReq"})"},
      {"/mail", [](GameServer& s) { return s.GetMailInfo(); }, R"({"msgId":"GetMailInfoReq"})"},
      {"/mail", [](GameServer& s) { return s.ReceiveMail(4000000000u); }, R"({"msgId":"ReceiveMailReq","id":4000000000})"},
      {"/like", [](GameServer& s) { return s.LikeScene("garden"); }, R"({"msgId":"LikeSceneReq","sceneName":"garden"})"},
      {"/like", [](GameServer& s) { return s.GetLikeCount({"a", "b"}); },
       R"({"msgId":"GetLikeCountReq","sceneNameList":["a","b"]})"},
      {"/pay", [](GameServer& s) { return s.ConfirmPay({"o1"}); }, R"({"msgId":"ConfirmPayReq","orderIds":["o1"]})"},
      {"/pay", [](GameServer& s) { return s.QueryPay(); }, R"({"msgId":"QueryPayReq"})"},
  };
}

TEST_F(GameServerTest, EveryRequestGoesOutInTheEnvelopePlainOrCompressed) {
  for (bool compressed : {false, true}) {
    config->values["UseCompressMsg"] = compressed ? "1" : "0";
    for (const auto& c : WireCases()) {
      SCOPED_TRACE(std::string(c.body) + (compressed ? " compressed" : " plain"));
      c.send(*server);
      const engine::WebRequest& request = Last();
      EXPECT_EQ(request.url(), std::string("http://gs.test") + c.url + (compressed ? "2" : ""));
      EXPECT_EQ(request.method(), "POST");
      EXPECT_EQ(request.GetRequestHeader("Content-Type"), "application/x-www-form-urlencoded");
      EXPECT_EQ(request.timeout(), 4);
      EXPECT_EQ(compressed ? Expand(request.uploadData()) : request.uploadData(), c.body);
      if (compressed) {
        EXPECT_EQ(request.uploadData().substr(0, 2), "\x78\x9c");  // a zlib stream at the default level
      }
    }
  }
  EXPECT_FALSE(world.log.Contains("secret-session-key"));
}

TEST_F(GameServerTest, ACompressedMessageIsTheKnownZlibStream) {
  config->values["UseCompressMsg"] = "1";
  server->GetSvrTime();
  // zlib level 6 of {"msgId":"GetSvrTimeReq"}, made once outside this code.
  const unsigned char expected[] = {0x78, 0x9c, 0xab, 0x56, 0xca, 0x2d, 0x4e, 0xf7, 0x4c, 0x51, 0xb2, 0x52, 0x72,
                                    0x4f, 0x2d, 0x09, 0x2e, 0x2b, 0x0a, 0xc9, 0xcc, 0x4d, 0x0d, 0x4a, 0x2d, 0x54,
                                    0xaa, 0x05, 0x00, 0x6e, 0xbe, 0x08, 0xc1};
  EXPECT_EQ(Last().uploadData(), std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST_F(GameServerTest, AMessageThatCannotBeCompressedFailsItsRequestAndIsNotPosted) {
  config->values["UseCompressMsg"] = "1";
  server->SetCompressor([](std::istream&, std::ostream&) { return false; });
  const std::size_t sentBefore = world.transport->sent().size();
  auto rank = server->LoadRank("week");
  auto login = server->Login();
  EXPECT_TRUE(rank->IsDone());
  EXPECT_FALSE(rank->Success());
  EXPECT_TRUE(login->IsDone());
  EXPECT_FALSE(login->Success());
  EXPECT_EQ(world.transport->sent().size(), sentBefore);
  EXPECT_TRUE(world.log.Contains("GameServer could not compress the message, not sent: LoadRankReq"));
  EXPECT_TRUE(world.log.Contains("GameServer could not compress the message, not sent: LoginReq"));
}

TEST_F(GameServerTest, CompressedRepliesAreExpandedAndAnEmptySettingKeepsTheSceneValue) {
  config->values["UseCompressMsg"] = "1";
  Reply(R"({"errorId":"0","msgId":"LoadRankReq","svrTime":7,"rank":3})", {}, true);
  auto callback = server->LoadRank("week");
  Finish(callback);
  EXPECT_TRUE(callback->Success());
  EXPECT_EQ(callback->Msg().Find("rank")->GetInt(), 3);
  EXPECT_TRUE(world.log.Contains("(Config)Compression is True"));

  config->values["UseCompressMsg"] = "";
  server->Compression = false;
  server->GetSvrTime();
  EXPECT_EQ(Last().url(), "http://gs.test/time");
  config->loaded = false;
  config->values["UseCompressMsg"] = "1";
  server->Compression = true;
  server->GetSvrTime();
  EXPECT_EQ(Last().url(), "http://gs.test/time2");
}

TEST_F(GameServerTest, TheServerAddressIsReadForEverySend) {
  server->GetSvrTime();
  EXPECT_EQ(Last().url(), "http://gs.test/time");
  config->values["AndroidServer"] = "http://other.test";
  server->GetSvrTime();
  EXPECT_EQ(Last().url(), "http://other.test/time");
  EXPECT_TRUE(world.log.Contains("GameServer url: http://gs.test"));
  EXPECT_TRUE(world.log.Contains("GameServer url: http://other.test"));
}

TEST_F(GameServerTest, TheLoginCookieIsKeptSentAndDroppedByLogoutOrAReplyWithoutOne) {
  Reply(R"({"errorId":"0","msgId":"LoginReq"})", {{"Set-Cookie", "sid=abc; Path=/"}});
  auto login = server->Login();
  Finish(login);
  EXPECT_TRUE(server->IsLogin());
  server->LoadPlayerData();
  EXPECT_EQ(Last().GetRequestHeader("Cookie"), "sid=abc; Path=/");

  // The login itself never carries the cookie.
  Reply(R"({"errorId":"0"})");
  auto again = server->Login();
  EXPECT_FALSE(Last().GetRequestHeader("Cookie"));
  Finish(again);
  EXPECT_FALSE(server->IsLogin());
  EXPECT_TRUE(world.log.Contains("Failed to login."));
  server->LoadPlayerData();
  EXPECT_FALSE(Last().GetRequestHeader("Cookie"));

  Reply("{}", {{"Set-Cookie", "sid=new"}});
  Finish(server->Login());
  server->Logout();
  EXPECT_FALSE(server->IsLogin());
  server->LoadPlayerData();
  EXPECT_FALSE(Last().GetRequestHeader("Cookie"));
  for (const auto& line : world.log.Messages()) {
    EXPECT_EQ(line.find("sid="), std::string::npos) << line;
    EXPECT_EQ(line.find("secret-session-key"), std::string::npos) << line;
  }
}

TEST_F(GameServerTest, ErrorIdsDecideLoggingReloginAndAnalytics) {
  struct Case {
    std::string reply;
    std::string errorId;
    bool success;
    std::vector<std::pair<std::string, std::string>> events;
    int logins;
    std::string logged;
  } cases[] = {
      {R"({"errorId":"0","svrTime":100})", "0", true, {}, 0, "GetMailStateReq successed."},
      {R"({"errorId":"NoLogin"})", "NoLogin", false, {{"ServerErr", R"({"err":"NoLogin"})"}}, 1, ""},
      {R"({"errorId":"InvalidSessionId"})", "InvalidSessionId", false, {{"ServerErr", R"({"err":"InvalidSessionId"})"}}, 1, ""},
      {R"({"errorId":"BeKick"})", "BeKick", false, {{"ServerErr", R"({"err":"BeKick"})"}}, 0, ""},
      {R"({"errorId":"NoExistMail"})", "NoExistMail", false, {{"ServerErr", R"({"err":"NoExistMail"})"}}, 0,
       "Msg GetMailStateReq ErrorId:NoExistMail"},
      {R"({"msgId":"GetMailStateReq"})", "", false, {}, 0, "NeedErrorId:{\"msgId\":\"GetMailStateReq\"} url: http://gs.test/mail"},
      {"<html>down</html>", "", false, {}, 0, "Game server reply is not JSON: http://gs.test/mail"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    auth.events.clear();
    world.log.Clear();
    std::size_t sentBefore = world.transport->sent().size();
    world.transport->ScriptUrl("/mail", {.body = c.reply});
    if (c.logins) world.transport->ScriptUrl("/login", {.networkError = "down"});
    auto callback = server->GetMailState();
    Finish(callback);
    EXPECT_EQ(callback->ErrorId(), c.errorId);
    EXPECT_EQ(callback->Success(), c.success);
    EXPECT_EQ(auth.events, c.events);
    int logins = 0;
    for (std::size_t i = sentBefore; i < world.transport->sent().size(); ++i)
      logins += world.transport->sent()[i]->url() == "http://gs.test/login";
    EXPECT_EQ(logins, c.logins);
    if (!c.logged.empty()) {
      EXPECT_TRUE(world.log.Contains(c.logged));
    }
    // Any relogin ends before the next case.
    world.game.StepFrames(3);
    EXPECT_EQ(world.transport->openCount(), 0u);
  }
}

TEST_F(GameServerTest, SeveralLapsedRepliesInFlightStartOneLogin) {
  for (int i = 0; i < 3; ++i) Reply(R"({"errorId":"NoLogin"})");
  std::vector<GameSvrCallbackPtr> callbacks = {server->GetMailInfo(), server->LoadPlayerData(), server->GetSvrTime()};
  for (const auto& callback : callbacks) Finish(callback);
  int logins = 0;
  for (const auto& request : world.transport->sent()) logins += request->url() == "http://gs.test/login";
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(auth.events.size(), 3u);
}

TEST_F(GameServerTest, ServerTimeHoldsForSixHundredSecondsAfterTheLastSuccess) {
  world.game.clock().SetUnixMillis(1100 * 1000LL);
  Reply(R"({"errorId":"0","svrTime":1000})");
  Finish(server->GetMailState());
  EXPECT_EQ(server->SvrTime(), 1000);
  EXPECT_EQ(server->LocalTimeDiff(), 100);
  struct Case {
    std::int64_t now;
    std::int64_t expected;
  } cases[] = {{1100, 1000}, {1700, 1600}, {1701, 1701}, {1000, 900}};
  for (const auto& c : cases) {
    world.game.clock().SetUnixMillis(c.now * 1000);
    EXPECT_EQ(server->GetServerTime(), c.expected) << c.now;
  }
}

TEST_F(GameServerTest, TransportErrorsReachTheCallbackAndASecondAttachThrows) {
  world.SetOffline();
  auto callback = server->GetMailState();
  Finish(callback);
  EXPECT_EQ(callback->NetError(), "NoInternet");
  EXPECT_FALSE(callback->Success());
  EXPECT_TRUE(auth.events.empty());
  server->OnNetError(vh::MakeAsyncError("NoInternet"));
  ASSERT_EQ(auth.events.size(), 1u);
  EXPECT_EQ(auth.events[0], std::make_pair(std::string("NetErr"), std::string(R"({"err":"NoInternet"})")));
  try {
    callback->NewProgressCallback();
    FAIL() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "GameSvrCallback has attached.");
  }
}

// A relogin and a message still open when the world goes down must not touch freed managers.
TEST_F(GameServerTest, MessagesInFlightWhenTheWorldGoesAreDropped) {
  world.transport->ScriptUrl("/mail", {.body = R"({"errorId":"NoLogin"})"});
  auto callback = server->GetMailState();
  server->LoadPlayerData();
  world.game.StepFrames(3);
  EXPECT_TRUE(callback->IsDone());
  EXPECT_EQ(world.transport->openCount(), 2u);
}

}  // namespace
