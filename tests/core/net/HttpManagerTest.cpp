#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/net/HttpManager.h"
#include "core/net/WaitForHttp.h"
#include "core/net/WaitForHttpProgressCallback.h"
#include "platform/io/Files.h"
#include "platform/loop/Time.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

using vh::HttpManager;
using vhtest::ScriptedReply;

// Every handler call of one request, with the frame it came in.
struct Record {
  std::vector<int> beginFrames;
  std::vector<std::pair<int, float>> progress;
  std::vector<int> finishFrames;
  std::vector<std::pair<int, std::string>> errors;
  engine::WebRequestPtr begun;
  engine::WebRequestPtr finished;

  vh::WebRequestCallback Callback(bool withBegin = true) {
    auto cb = std::make_shared<vh::ProgressCallback<engine::WebRequestPtr>>();
    if (withBegin) {
      cb->OnBegin.Add([this](const std::any& operation) {
        beginFrames.push_back(engine::Time::frameCount());
        begun = std::any_cast<engine::WebRequestPtr>(operation);
      });
    }
    cb->OnProgress.Add([this](float p, const std::any&) { progress.emplace_back(engine::Time::frameCount(), p); });
    cb->OnFinish.Add([this](const engine::WebRequestPtr& r, const std::any&) {
      finishFrames.push_back(engine::Time::frameCount());
      finished = r;
    });
    cb->OnError.Add([this](const vh::AsyncError& e, const std::any&) {
      errors.emplace_back(engine::Time::frameCount(), vh::ErrorMessage(e));
    });
    return cb;
  }
  std::size_t Outcomes() const { return finishFrames.size() + errors.size(); }
};

class HttpManagerTest : public ::testing::Test {
 protected:
  vhtest::NetTestWorld world;
};

TEST_F(HttpManagerTest, OfflineEveryCallFailsWithNoInternetOneFrameLaterWithoutBegin) {
  world.SetOffline();
  std::string path = (world.folder() / "file.bin").string();
  std::vector<std::function<void(vh::WebRequestCallback)>> calls = {
      [&](vh::WebRequestCallback cb) { world.http->HttpGet("http://h/a", nullptr, cb, 3); },
      [&](vh::WebRequestCallback cb) { world.http->HttpPost("http://h/a", "text/plain", "x", nullptr, cb, 3); },
      [&](vh::WebRequestCallback cb) { world.http->Download("http://h/a", path, cb); },
  };
  for (auto& call : calls) {
    Record record;
    world.game.Step();
    int callFrame = engine::Time::frameCount();
    call(record.Callback());
    EXPECT_TRUE(record.errors.empty());
    world.game.StepFrames(3);
    ASSERT_EQ(record.errors.size(), 1u);
    EXPECT_EQ(record.errors[0], std::make_pair(callFrame + 1, std::string("NoInternet")));
    EXPECT_TRUE(record.beginFrames.empty());
    EXPECT_TRUE(record.finishFrames.empty());
  }
  EXPECT_TRUE(world.transport->sent().empty());
  EXPECT_TRUE(world.log.lines().empty());
}

TEST_F(HttpManagerTest, ProgressOncePerFrameFromTheFrameAfterSendingThenOneFinish) {
  world.transport->ScriptAny({.afterFrames = 3, .body = "hello"});
  Record record;
  world.game.Step();
  int sendFrame = engine::Time::frameCount();
  world.http->HttpGet("http://h/a", nullptr, record.Callback(), 0);
  EXPECT_EQ(record.beginFrames, std::vector<int>{sendFrame});
  world.game.StepFrames(6);
  std::vector<std::pair<int, float>> expected = {
      {sendFrame + 1, 1.0f / 3.0f}, {sendFrame + 2, 2.0f / 3.0f}, {sendFrame + 3, 1.0f}};
  ASSERT_EQ(record.progress.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(record.progress[i].first, expected[i].first);
    EXPECT_FLOAT_EQ(record.progress[i].second, expected[i].second);
  }
  EXPECT_EQ(record.finishFrames, std::vector<int>{sendFrame + 3});
  EXPECT_TRUE(record.errors.empty());
  EXPECT_EQ(record.finished->downloadedData(), "hello");
}

TEST_F(HttpManagerTest, FailuresEndInOneErrorWithTheRequestTextAndUrlLogged) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    bool abort;
    std::string text;
  } cases[] = {
      {"404", {.code = 404}, false, "HTTP/1.1 404"},
      {"timeout", {.afterFrames = 180, .networkError = engine::kWebErrorTimeout}, false, "Request timeout"},
      {"abort", {.afterFrames = 1000}, true, "Request aborted"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.log.Clear();
    world.transport->ScriptAny(c.reply);
    Record record;
    std::string url = std::string("http://h/") + c.name;
    world.http->HttpGet(url, nullptr, record.Callback(false), 3);
    if (c.abort) {
      world.game.StepFrames(2);
      world.transport->sent().back()->Abort();
    }
    world.StepUntil([&] { return record.Outcomes() > 0; });
    world.game.StepFrames(2);
    std::string message = "WebRequest get error:" + c.text + " url:" + url;
    ASSERT_EQ(record.errors.size(), 1u);
    EXPECT_EQ(record.errors[0].second, message);
    EXPECT_TRUE(record.finishFrames.empty());
    EXPECT_EQ(world.log.Count(message), 1);
    EXPECT_EQ(world.log.CountOfType(engine::LogType::Error), 1);
  }
}

TEST_F(HttpManagerTest, PostSendsContentTypeHeadersAndRawBody) {
  world.transport->ScriptAny({});
  vh::HttpHeaders headers = {{"Cookie", "sid=1"}, {"X-A", "b"}};
  std::string body("a\0b", 3);
  world.http->HttpPost("http://h/p", HttpManager::ContentType_UrlEncoded, body, &headers, nullptr, 4);
  ASSERT_EQ(world.transport->sent().size(), 1u);
  const auto& request = *world.transport->sent()[0];
  EXPECT_EQ(request.method(), "POST");
  EXPECT_EQ(request.uploadData(), body);
  EXPECT_EQ(request.timeout(), 4);
  EXPECT_EQ(request.GetRequestHeader("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.GetRequestHeader("Cookie"), "sid=1");
  EXPECT_EQ(request.GetRequestHeader("X-A"), "b");
}

TEST_F(HttpManagerTest, WaitForHttpKeepsTheReplyOrOnlyTheError) {
  world.transport->ScriptUrl("/ok", {.body = "text body"});
  world.transport->ScriptUrl("/bad", {.code = 500});
  vh::WaitForHttp ok;
  vh::WaitForHttp bad;
  world.http->HttpGet("http://h/ok", nullptr, ok.ProgressCallback(), 5);
  world.http->HttpGet("http://h/bad", nullptr, bad.ProgressCallback(), 5);
  EXPECT_TRUE(ok.KeepWaiting());
  world.game.StepFrames(2);
  EXPECT_FALSE(ok.KeepWaiting());
  EXPECT_EQ(ok.Text(), "text body");
  EXPECT_EQ(ok.Data(), "text body");
  ASSERT_TRUE(ok.Target());
  EXPECT_FALSE(ok.Error());
  EXPECT_FALSE(bad.KeepWaiting());
  EXPECT_TRUE(bad.Error());
  EXPECT_FALSE(bad.Target());
  EXPECT_TRUE(bad.Text().empty());
  EXPECT_EQ(world.log.Count("Failed to WaitForHttpProgressCallback:WebRequest get error:HTTP/1.1 500"), 1);
}

TEST_F(HttpManagerTest, DownloadWritesTheBodyBeforeFinishAndKeepsTheHandle) {
  std::string path = (world.folder() / "pkg").string();
  world.transport->ScriptAny({.afterFrames = 2, .body = "package bytes"});
  vh::WaitForHttpProgressCallback<engine::WebRequestPtr> wait;
  std::optional<std::string> atFinish;
  wait.ProgressCallback()->OnFinish.Add(
      [&](const engine::WebRequestPtr&, const std::any&) { atFinish = engine::files::ReadAll(path); });
  world.http->Download("http://h/pkg", path, wait.ProgressCallback());
  ASSERT_TRUE(wait.Request());
  EXPECT_EQ(wait.Request()->timeout(), 0);
  EXPECT_TRUE(wait.Request()->lowSpeedAbort().has_value());
  world.StepUntil([&] { return !wait.KeepWaiting(); });
  EXPECT_EQ(atFinish, "package bytes");
  EXPECT_FALSE(wait.Error());
  EXPECT_FLOAT_EQ(wait.Progress(), 1.0f);
}

}  // namespace
