// The current player's save cycle on an exact clock: the save step, the upload task, the
// stamina tick and the play-ad hook.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/config/ConfigManager.h"
#include "core/net/GameServer.h"
#include "platform/io/Files.h"
#include "platform/loop/ClockSource.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "tests/support/login/LoginWorld.h"

namespace {

constexpr const char* kAccount = "carol";

// Holds one login world per test. LogIn has to come before record(), which dereferences the
// current player's data.
class SaveCycleTest : public ::testing::Test {
 protected:
  // A logged-in player whose first save is behind it; online unless asked.
  vh::Myself& LogIn(bool online = true, const std::string& config = "<Config/>") {
    return world.StartLoggedIn(kAccount, online, config);
  }
  vh::PlayerData& record() { return *world.myself().PlayerData(); }
  // Whole seconds of the game's clock, the unit the stamina stamps are compared in.
  std::int64_t Now() { return world.game.clock().UnixMillis() / 1000; }

  vhtest::LoginWorld world;
};

// Two changes in one frame must give a single write holding their sum, 3 + 4 = 7. The save clears
// the record's dirty mark but leaves the upload flag set, since the player is offline.
TEST_F(SaveCycleTest, NothingChangedWritesNothingAndAChangeWritesOnceInItsFrame) {
  vh::Myself& myself = LogIn(false);
  world.log.Clear();
  // Each write seals with a fresh IV, so a rewrite changes the bytes even within one clock tick
  // (where a modification time could look unchanged).
  const std::optional<std::string> before = engine::files::ReadAll(world.SaveFile(kAccount));
  ASSERT_TRUE(before);
  world.RunSeconds(1.0);
  EXPECT_EQ(world.log.Count("Save player data:"), 0);
  EXPECT_EQ(engine::files::ReadAll(world.SaveFile(kAccount)), before);

  record().AddGold(3);
  record().AddGold(4);
  world.Frame();
  EXPECT_EQ(world.log.Count("Save player data: True ach: False"), 1);
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 7);
  EXPECT_FALSE(record().IsDirty());
  EXPECT_TRUE(myself.NeedUploadData());
}

TEST_F(SaveCycleTest, AnAchievementCounterAloneIsWrittenAndSetsTheUploadFlag) {
  vh::Myself& myself = LogIn(true);
  // Six seconds take the test past the first upload, which clears the flag. Without that, the flag
  // found set at the end would prove nothing about the achievement change.
  world.RunSeconds(6.0);
  ASSERT_FALSE(myself.NeedUploadData());
  world.log.Clear();
  myself.AchievementData()->Set("FindFox", "2");
  world.Frame();
  EXPECT_EQ(world.log.Count("Save player data: False ach: True"), 1);
  EXPECT_FALSE(myself.AchievementData()->IsDirty());
  EXPECT_TRUE(myself.NeedUploadData());
  std::optional<std::string> text = world.ReadSave(kAccount);
  ASSERT_TRUE(text);
  // The save holds the achievements as JSON text inside a JSON string, so their quotes appear
  // escaped in the file.
  EXPECT_NE(text->find(R"(\"FindFox\":\"2\")"), std::string::npos);
}

// An interval that is missing or does not parse as a number falls back to 4 seconds, while 0.5 is
// taken as given. The checks at 4.8 and 5.2 seconds enclose the first upload.
TEST_F(SaveCycleTest, TheUploadComesFiveSecondsAfterStartupThenEveryInterval) {
  const struct {
    const char* config;
    double interval;
  } cases[] = {{"<Config/>", 4.0}, {"<Config><UpdateInterval>abc</UpdateInterval></Config>", 4.0},
               {"<Config><UpdateInterval>0.5</UpdateInterval></Config>", 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    vhtest::LoginWorld fresh;
    vh::Myself& myself = fresh.Start();
    // The config is loaded before the login, so the upload task finds its interval when it starts.
    ASSERT_TRUE(myself.gameObject()->AddComponent<vh::ConfigManager>()->LoadXml(c.config));
    ASSERT_TRUE(fresh.Login(kAccount, true));
    fresh.RunSeconds(4.8);
    EXPECT_EQ(fresh.server.Count("UpdatePlayerDataReq"), 0);
    fresh.RunSeconds(0.4);
    EXPECT_EQ(fresh.server.Count("UpdatePlayerDataReq"), 1);
    // Each interval sends what changed in it.
    myself.PlayerData()->AddGold(1);
    // With an interval of 4 the count is read after 3.8 seconds, when it is still one, and again
    // at 4.2 seconds, when the second upload has gone out.
    fresh.RunSeconds(c.interval - 0.2);
    EXPECT_EQ(fresh.server.Count("UpdatePlayerDataReq"), 1);
    fresh.RunSeconds(0.4);
    EXPECT_EQ(fresh.server.Count("UpdatePlayerDataReq"), 2);
    EXPECT_EQ((*fresh.server.StoredRecord(kAccount))["gold"], 1);
  }
}

TEST_F(SaveCycleTest, TheUploadSendsWhatTheFileHoldsAndLeavesTheMarksToTheSave) {
  vh::Myself& myself = LogIn(true);
  world.RunSeconds(5.5);
  // A change in the frame of the upload is saved first, then sent.
  ASSERT_EQ(world.server.Count("UpdatePlayerDataReq"), 1);
  myself.AchievementData()->Set("Days", "3");
  world.RunSeconds(4.2);
  ASSERT_EQ(world.server.Count("UpdatePlayerDataReq"), 2);
  // Both sides are compared as parsed JSON, so the layout of the text does not matter, just the
  // content.
  EXPECT_EQ(*world.server.StoredRoot(kAccount), nlohmann::json::parse(*world.ReadSave(kAccount)));
  // A change after the upload reaches the file at the next save.
  myself.AchievementData()->Set("Days", "4");
  // If the upload had cleared the dirty marks itself, this change could be lost to the file;
  // finding it there shows that the save still sees it.
  world.Frame();
  EXPECT_NE(world.ReadSave(kAccount)->find(R"(\"Days\":\"4\")"), std::string::npos);
}

// The upload flag has to survive the offline time, because it is what makes the change go out
// later without any further change.
TEST_F(SaveCycleTest, OfflineChangesAreWrittenAtOnceAndSentOnceOnline) {
  vh::Myself& myself = LogIn(false);
  record().AddGold(9);
  world.Frame();
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 9);
  // Nine seconds cover the five-second start and one interval of four, so an upload that ignored
  // the offline state would have shown up.
  world.RunSeconds(9.0);
  EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 0);
  EXPECT_TRUE(myself.NeedUploadData());
  // The server login of a later retry.
  auto login = world.gameServer().Login();
  ASSERT_TRUE(world.RunUntil([&] { return login->IsDone(); }));
  // The test sets this itself after the server login, and one interval later the waiting change is
  // sent.
  myself.Online = true;
  world.RunSeconds(4.2);
  EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 1);
  EXPECT_EQ((*world.server.StoredRecord(kAccount))["gold"], 9);
}

// This error takes the player offline, unlike a transport failure, but the flag stays set because
// nothing was stored. The last eight seconds span two intervals in which no second request may
// appear.
TEST_F(SaveCycleTest, BeKickEndsTheUploadsUntilANewLogin) {
  vh::Myself& myself = LogIn(true);
  world.server.AnswerNext("UpdatePlayerDataReq", "BeKick");
  world.RunSeconds(5.5);
  EXPECT_FALSE(myself.Online);
  EXPECT_TRUE(myself.NeedUploadData());
  EXPECT_TRUE(world.log.Contains("UploadData failed. netErr:  errId:BeKick"));
  world.RunSeconds(8.0);
  EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 1);
}

// A transport failure keeps the player online and the flag set, so the next interval sends again,
// and the flag clears once that upload succeeds.
TEST_F(SaveCycleTest, AFailedUploadIsSentAgainAtTheNextInterval) {
  vh::Myself& myself = LogIn(true);
  world.server.FailNext("UpdatePlayerDataReq");
  world.RunSeconds(5.5);
  EXPECT_TRUE(myself.Online);
  EXPECT_TRUE(myself.NeedUploadData());
  world.RunSeconds(4.2);
  EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 2);
  EXPECT_FALSE(myself.NeedUploadData());
  EXPECT_TRUE(world.server.StoredRoot(kAccount));
}

TEST_F(SaveCycleTest, ARepeatedStartupKeepsOneSetOfTasks) {
  vh::Myself& myself = LogIn(true);
  // The task count is the baseline: starting up twice more must replace or keep the running tasks,
  // not add to them.
  const std::size_t running = world.game.runtime().tasks().runningCount();
  myself.Startup();
  myself.Online = true;
  myself.Startup();
  myself.Online = true;
  EXPECT_EQ(world.game.runtime().tasks().runningCount(), running);
  // 5.3 + 4.0 * 3 = 17.3 seconds reach past the first upload and three more intervals, which must
  // stay silent because nothing has changed.
  world.RunSeconds(5.3 + 4.0 * 3);
  EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 1) << "one upload while nothing changes";
  record().AddGold(1);
  world.RunSeconds(4.2);
  EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 2);
}

TEST_F(SaveCycleTest, TheStaminaTickComesEveryMinuteOfRealTime) {
  LogIn(false);
  record().stamina = 10.0f;
  world.RunSeconds(59.5);
  EXPECT_FLOAT_EQ(record().stamina, 10.0f);
  world.RunSeconds(1.0);
  // The settings: 12 stamina an hour.
  EXPECT_FLOAT_EQ(record().stamina, 10.2f);
  EXPECT_EQ(record().lastStaminaUpdate, Now());
  EXPECT_EQ(record().lastAutoStaminaUpdate, Now());

  // At the cap of 30 the automatic stamp moves on but the stamp of the last real gain stays, so
  // the two must not be merged into one.
  record().stamina = 30.0f;
  const std::int64_t stamp = record().lastStaminaUpdate;
  world.RunSeconds(60.0);
  EXPECT_FLOAT_EQ(record().stamina, 30.0f) << "a full bar gains nothing";
  EXPECT_EQ(record().lastStaminaUpdate, stamp);
  EXPECT_EQ(record().lastAutoStaminaUpdate, Now());

  record().infiniteStamina = true;
  // An ordinary tick would lift this to 2.2; with infinite stamina the tick sets it straight to
  // 30.
  record().stamina = 2.0f;
  world.RunSeconds(60.0);
  EXPECT_FLOAT_EQ(record().stamina, 30.0f) << "infinite stamina is pinned to the cap";
}

// Thirty minutes at 12 an hour give 6, so 5 becomes 11. The time is measured from
// lastStaminaUpdate, not from the log-out time, which is 0 here.
TEST_F(SaveCycleTest, TheRegainOnResumeCountsFromTheLastRealGain) {
  vh::Myself& myself = LogIn(false);
  record().stamina = 5.0f;
  record().lastStaminaUpdate = Now() - 30 * 60;
  myself.ApplicationResume();
  EXPECT_FLOAT_EQ(record().stamina, 11.0f);
  EXPECT_TRUE(world.log.Contains("LastLogoutTime: 0, minute: 30, AddStamina: 6"));

  // A device clock behind the stamp adds nothing and spends nothing.
  record().lastStaminaUpdate = Now() + 3600;
  myself.ApplicationResume();
  EXPECT_FLOAT_EQ(record().stamina, 11.0f);
  EXPECT_EQ(record().lastAutoStaminaUpdate, Now());
}

TEST_F(SaveCycleTest, APauseWritesAtOnce) {
  vh::Myself& myself = LogIn(false);
  record().AddGold(4);
  // No frame runs between the change and the pause, so the pause itself has to write the file
  // before it returns.
  myself.ApplicationPause();
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 4);
}

// Infinite tickets skip the advert without touching the count, and three tickets become two. At 0
// and at -2 the advert plays and the count stays, so the rule is a count above zero, not merely
// one other than zero.
TEST_F(SaveCycleTest, AnAdvertTicketStandsInOnlyWhileOneIsInHand) {
  vh::Myself& myself = LogIn(false);
  const struct {
    const char* name;
    bool infinite;
    std::int32_t tickets;
    bool playAd;
    std::int32_t ticketsAfter;
  } cases[] = {{"infinite tickets", true, 0, false, 0},
               {"three tickets", false, 3, false, 2},
               {"no ticket", false, 0, true, 0},
               {"a count below zero", false, -2, true, -2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    record().infiniteAdTicket = c.infinite;
    record().adTicket = c.tickets;
    vh::AdvertisementManager::WaitPlayAd answer = myself.OnAdPlay();
    EXPECT_EQ(answer.PlayAd, c.playAd);
    EXPECT_EQ(record().adTicket, c.ticketsAfter);
    // The ticket window is not in this world's bundles: the ticket then stands in at once.
    EXPECT_EQ(answer.Wait, nullptr);
  }
}

TEST_F(SaveCycleTest, CompressedMessagesLogInLoadAndUpload) {
  vh::Myself& myself = world.Start();
  // Switched on before the login, so the login request is compressed too; the loop at the end
  // checks the requests the server received, not just the upload.
  world.gameServer().Compression = true;
  ASSERT_TRUE(world.Login(kAccount, true));
  myself.PlayerData()->AddGold(2);
  world.RunSeconds(5.5);
  ASSERT_TRUE(world.server.StoredRecord(kAccount));
  EXPECT_EQ((*world.server.StoredRecord(kAccount))["gold"], 2);
  for (const auto& request : world.server.Requests()) EXPECT_TRUE(request.compressed) << request.msgId;
}

}  // namespace
