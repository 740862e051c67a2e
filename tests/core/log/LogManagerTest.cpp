/*
 * Checks the manager that prefixes log lines and passes them to a daily file, to a network
 * address, or to neither. Make starts one with the chosen sinks in a world with a set clock and a
 * scripted transport. Tests then log through engine::Debug and look at the captured lines, the
 * file or the sent requests, stepping the game to let the sending intervals pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/log/LogManager.h"
#include "platform/io/Files.h"
#include "platform/loop/Time.h"
#include "tests/core/net/GameServerTestSupport.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

namespace fs = std::filesystem;
using vh::LogManager;

constexpr std::int64_t kNow = 1767225600 + 12 * 3600;  // 2026-01-01 12:00 UTC
constexpr std::int64_t kDay = 86400;

class LogManagerTest : public ::testing::Test {
 protected:
  LogManagerTest() {
    world.game.clock().SetUnixMillis(kNow * 1000);
    world.game.clock().SetUtcOffset(0);
  }
  // The switches, address and provider are set before Initial starts the manager. The provider
  // hands out a pointer to the fixture's `auth`, so a test can change login state or id
  // afterwards.
  LogManager* Make(bool file, bool net) {
    auto* manager = world.root->AddComponent<LogManager>();
    manager->UseFileLog = file;
    manager->UseNetLog = net;
    manager->NetLogAddress = "http://log.test/post";
    manager->SetAuthProvider([this] { return &auth; });
    manager->Initial();
    return manager;
  }
  std::string Today() const { return (world.folder() / ".2026-01-01.log").string(); }

  vhtest::NetTestWorld world;
  nettest::FakeAuth auth;
};

TEST_F(LogManagerTest, WithoutSinksOnlyThePrefixIsInstalled) {
  auto* manager = Make(false, false);
  engine::Debug::LogWarning("x");
  EXPECT_EQ(world.log.lines().back().message, "<VesperHollow> x");
  EXPECT_TRUE(fs::is_empty(world.folder()));
  // A second manager does not stack a second prefix.
  Make(false, false);
  engine::Debug::Log("y");
  EXPECT_EQ(world.log.lines().back().message, "<VesperHollow> y");
  manager->Release();
}

TEST_F(LogManagerTest, FileLinesCarryTypeAndPrefixAndErrorsTheirStackTrace) {
  auto* manager = Make(true, false);
  engine::Debug::LogWarning("x");
  engine::Debug::LogError("bad");
  // Raised with the prefix already in the text, and the file shows it once, not twice.
  engine::Debug::RaiseLogReceived("<VesperHollow> thrown", "at Frame()", engine::LogType::Exception);
  manager->Release();
  // A warning takes one line, while errors and exceptions are followed by their stack trace.
  // LogError has an empty trace here, which leaves the blank line after "bad".
  EXPECT_EQ(engine::files::ReadAll(Today()),
            "<Warning>:<VesperHollow> x\n<Error>:<VesperHollow> bad\n\n<Exception>:<VesperHollow> thrown\nat Frame()\n");
}

TEST_F(LogManagerTest, StartUpDeletesOnlyItsOwnOlderDailyFilesAndASecondStartAppends) {
  std::vector<std::string> names = {".2026-01-01.log", ".2025-12-31.log", ".2025-12-30.log", "other.log",
                                    ".notes.log", "2025-12-01.log"};
  // Of these six only .2025-12-30.log is deleted. Today's and yesterday's files stay, and so do
  // names without the leading dot or without a date, however old they are.
  for (const auto& name : names) ASSERT_TRUE(engine::files::WriteAtomic(world.folder() / name, "old\n"));
  Make(true, false)->Release();
  std::vector<std::string> kept;
  for (const auto& name : names)
    if (fs::exists(world.folder() / name)) kept.push_back(name);
  EXPECT_EQ(kept, (std::vector<std::string>{".2026-01-01.log", ".2025-12-31.log", "other.log", ".notes.log", "2025-12-01.log"}));

  auto* second = Make(true, false);
  engine::Debug::Log("again");
  second->Release();
  EXPECT_EQ(engine::files::ReadAll(Today()), "old\n<Log>:<VesperHollow> again\n");
  // Noon on 1 January less 86400 seconds is noon on 31 December, so the name crosses a year's end.
  EXPECT_EQ(vh::FileLogHandler::FileNameOfDay(kNow - kDay), ".2025-12-31.log");
}

TEST_F(LogManagerTest, BeforeLoginACacheOfMaxLogLinesIsDroppedUnsentAfterLoginBatchesGoOut) {
  auth.loggedIn = false;
  auto* manager = Make(false, true);
  // Without a login these lines can't be sent, and the cache must not grow without limit: after
  // 0.6 seconds all 150 are gone and nothing was posted.
  for (int i = 0; i < 150; ++i) engine::Debug::Log("line " + std::to_string(i));
  world.game.StepSeconds(0.6);
  EXPECT_EQ(manager->NetLog()->CachedCount(), 0u);
  EXPECT_TRUE(world.transport->sent().empty());

  // A single line is too few to be dropped, so it is still cached when the login comes and goes
  // out with the next post.
  engine::Debug::Log("kept");
  auth.loggedIn = true;
  world.transport->ScriptAny({});
  world.game.StepSeconds(0.5);
  ASSERT_EQ(world.transport->sent().size(), 1u);
  const auto& post = *world.transport->sent()[0];
  EXPECT_EQ(post.url(), "http://log.test/post");
  EXPECT_EQ(post.GetRequestHeader("Content-Type"), "text/plain");
  EXPECT_EQ(post.timeout(), 4);
  // The body is JSON although the header says plain text; the lines form an array in which each
  // carries its type and prefix.
  EXPECT_EQ(post.uploadData(), R"({"id":"player-1","log":["<Log>:<VesperHollow> kept"]})");

  // An interval without lines posts nothing; the id is the one read at the first post.
  auth.id = "player-2";
  world.game.StepSeconds(1.0);
  EXPECT_EQ(world.transport->sent().size(), 1u);
  engine::Debug::Log("later");
  world.transport->ScriptAny({});
  world.game.StepSeconds(0.6);
  ASSERT_EQ(world.transport->sent().size(), 2u);
  EXPECT_NE(world.transport->sent()[1]->uploadData().find(R"("id":"player-1")"), std::string::npos);
}

TEST_F(LogManagerTest, FailedPostsLengthenTheWaitAfterTheNextPost) {
  Make(false, true);
  // Two failures, then successes. Each failure adds a second, but only to the wait after the
  // following post: post 1 fails and post 2 still comes 0.5 later, then post 3 after 1.5 and post
  // 4 after 2.5.
  world.transport->ScriptAny({.code = 500});
  world.transport->ScriptAny({.code = 500});
  for (int i = 0; i < 3; ++i) world.transport->ScriptAny({});
  std::vector<double> postedAt;
  // Logging in each frame gives each interval something to send. The limit of 420 frames ends the
  // loop if posts stop coming, and the count below then fails.
  for (int frame = 0; frame < 60 * 7 && postedAt.size() < 4; ++frame) {
    engine::Debug::Log("tick");
    world.game.Step();
    if (world.transport->sent().size() > postedAt.size()) postedAt.push_back(engine::Time::realtimeSinceStartup());
  }
  ASSERT_EQ(postedAt.size(), 4u);
  std::vector<double> gaps = {0.5, 1.5, 2.5};
  // Posts are noticed only once per frame, so the gaps can be slightly off; 0.05 allows for that.
  for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(postedAt[i + 1] - postedAt[i], gaps[i], 0.05) << i;
}

}  // namespace
