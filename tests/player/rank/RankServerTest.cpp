// The rankings page against the loopback test game server over libcurl: a board loads, last
// week's award is claimed, booked, and the server hands it out once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "player/data/PlayerData.h"
#include "tests/player/rank/RankWorld.h"
#include "tests/support/gameserver/FixedAccount.h"
#include "tests/support/gameserver/TestGameServer.h"

namespace {

constexpr const char* kAccount = "ranker";

TEST(RankServerTest, ABoardLoadsAndLastWeeksAwardIsClaimedAndBookedOnce) {
  ranktest::RankWorld w;
  vhtest::TestGameServer server;
  vhtest::FixedAccount account(kAccount);
  // Replaces the scripted transport that RankWorld installed, so it has to come after the world is
  // made and before the first request.
  engine::IWebTransport::Install(nullptr);  // libcurl
  server.Configure(*w.server);
  // The provider keeps a reference to account, which must live for as long as requests are sent.
  w.server->SetAuthProvider([&account] { return static_cast<vh::IAuthBridge*>(&account); });
  // Replies come over a real connection, so frames alone are not enough: each step also sleeps 1
  // ms to give the server time. After 600 steps the wait ends and returns false, so a missing
  // reply fails the test instead of hanging it.
  auto runUntil = [&](auto condition) {
    for (int i = 0; i < 600 && !condition(); ++i) {
      w.world.game().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  };
  auto login = w.server->Login();
  ASSERT_TRUE(runUntil([&] { return login->IsDone(); }));

  nlohmann::json board = w.Board({ranktest::Entry("Owl", 900), ranktest::Entry("Moth", 800)}, -1, 1);
  // Overrides the 6 that Board fills in.
  board["preRanking"] = 7;
  server.SetRankBoard("SuperMarketWeek", board);
  vh::RankWindow* page = w.MakePage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(runUntil([&] { return page->RankNode->activeSelf(); }));
  EXPECT_EQ(page->Grid->childCount(), 2);
  EXPECT_EQ(page->AwardButtonText->Text(), "Claim award");

  // Read before the tap, so the check below sees only the 200 that package 903 adds.
  const std::uint32_t gold = w.world.record().gold;
  w.world.Tap(page->AwardButton.get());
  ASSERT_TRUE(runUntil([&] { return !w.world.awards().deliveries().empty(); }));
  EXPECT_EQ(w.world.awards().deliveries()[0].packageId, "903") << "last week's 7th place: the \"4-10\" row";
  EXPECT_EQ(w.world.record().gold, gold + 200);
  EXPECT_EQ(server.RankBoard("SuperMarketWeek")["preAward"], 0);
  // Waited for separately, as the button may be redrawn later than the award is delivered.
  ASSERT_TRUE(runUntil([&] { return page->AwardButtonText->Text() == "Weekly award"; }));

  w.world.Tap(page->AwardButton.get());
  w.world.game().StepFrames(5);
  EXPECT_EQ(server.Count("GetWeekRankAwardReq"), 1) << "once claimed, the button opens the tip instead";
  EXPECT_EQ(w.world.awards().deliveries().size(), 1u);
}

}  // namespace
