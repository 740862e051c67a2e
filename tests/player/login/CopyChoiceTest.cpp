// Which copy of the saved record a login uses, end to end over libcurl and a loopback game
// server, making the login chain's calls.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/World.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "player/windows/VerDiffWindow.h"
#include "tests/player/login/LegacyFixture.h"
#include "tests/player/login/LoginCopies.h"
#include "tests/support/login/LoginWorld.h"

namespace {

using logintest::Copy;
using logintest::RootOf;

// Runs whole logins against a loopback server and tells from the gold which copy of the record
// won. The device copy is written first by an offline run, the server copy is placed straight into
// the test server, and then a restart and a login make the two meet. In the main table gold 70
// marks the device copy and 900 the server copy, so one number checked in the game, the file and
// the server shows the choice. The later tests take the login apart to look at refused fetches, a
// window left open and the moment a fetched copy is finished.
constexpr const char* kAccount = "alice";

// A previous offline run that leaves a save file with this level, experience and gold.
void LeaveDeviceCopy(vhtest::LoginWorld& world, std::uint32_t level, std::uint32_t exp, std::uint32_t gold) {
  // The login is offline, so this record reaches the save file but not the server. A failed
  // assertion here ends only this helper; the calling test goes on.
  world.Start();
  ASSERT_TRUE(world.Login(kAccount, false));
  vh::PlayerData& record = *world.myself().PlayerData();
  record.SetLevel(level);
  record.SetExp(exp);
  record.AddGold(gold);
  // The short run gives the save cycle time to write the file before the game ends.
  world.RunSeconds(0.1);
  world.Quit();
}

struct Row {
  const char* name;
  std::function<void(vhtest::LoginWorld&)> arrange;
  bool online;
  // True takes the server copy and false the device copy; empty means the row expects no window.
  std::optional<bool> answer;  // how the conflict window is answered
  bool expectWindow;
  std::uint32_t expectGold;
  // Text that must occur in the log of the second run.
  std::string expectLog;
};

TEST(CopyChoiceTest, EachCaseUsesTheCopyThePlayerWouldExpect) {
  const std::vector<Row> rows = {
      {"offline, nothing on the device: fresh data", [](auto&) {}, false, std::nullopt, false, 0,
       "New local PlayerData has set."},
      {"offline, a legacy record: converted",
       [](vhtest::LoginWorld& w) { logintest::WriteLegacy(w, logintest::kLegacyXml, logintest::kLegacyAchievements); },
       false, std::nullopt, false, 500, "Load legacy playerData success."},
      {"offline, a save file: the device copy", [](vhtest::LoginWorld& w) { LeaveDeviceCopy(w, 2, 10, 70); }, false,
       std::nullopt, false, 70, "Load local playerData success."},
      {"same device, server ahead in experience: window, server chosen",
       [](vhtest::LoginWorld& w) {
         // Levels are equal at 5, so experience decides: 20 on the device against 30 on the server
         // opens the window.
         LeaveDeviceCopy(w, 5, 20, 70);
         w.server.SetStoredRoot(kAccount, RootOf({"device-A", 5, 30, 900}));
       },
       true, true, true, 900, "Load server playerData success."},
      {"same device, device ahead in experience: no window",
       [](vhtest::LoginWorld& w) {
         // The same levels with 30 against 20: the device is ahead, so its copy is used without
         // asking.
         LeaveDeviceCopy(w, 5, 30, 70);
         w.server.SetStoredRoot(kAccount, RootOf({"device-A", 5, 20, 900}));
       },
       true, std::nullopt, false, 70, "local:device-A  server:device-A"},
      {"same device, server a level ahead: window, device chosen",
       [](vhtest::LoginWorld& w) {
         // Level outranks experience: level 2 with 90 is still behind level 3 with 0.
         LeaveDeviceCopy(w, 2, 90, 70);
         w.server.SetStoredRoot(kAccount, RootOf({"device-A", 3, 0, 900}));
       },
       true, false, true, 70, "local:device-A  server:device-A"},
      {"another device, behind: window all the same, server chosen",
       [](vhtest::LoginWorld& w) {
         // The device is ahead at level 5 against 1, yet the window comes, because the server copy
         // carries another device's name.
         LeaveDeviceCopy(w, 5, 20, 70);
         w.server.SetStoredRoot(kAccount, RootOf({"device-B", 1, 0, 900}));
       },
       true, true, true, 900, "local:device-A  server:device-B"},
      {"another device, device copy chosen",
       [](vhtest::LoginWorld& w) {
         LeaveDeviceCopy(w, 5, 20, 70);
         w.server.SetStoredRoot(kAccount, RootOf({"device-B", 9, 0, 900}));
       },
       true, false, true, 70, "local:device-A  server:device-B"},
      {"server login, no save file: the server copy even without a data version",
       [](vhtest::LoginWorld& w) { w.server.SetStoredRoot(kAccount, RootOf({"", 4, 0, 900})); }, true, std::nullopt,
       false, 900, "Load server playerData success."},
      {"server login, no save file, a new account: fresh data", [](auto&) {}, true, std::nullopt, false, 0,
       "New local PlayerData has set."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    vhtest::LoginWorld world;
    row.arrange(world);
    // Cleared after the arranging run, which can log the same texts, such as the one for fresh
    // data, and so satisfy the check by itself.
    world.log.Clear();
    world.Start();
    ASSERT_TRUE(world.Login(kAccount, row.online, row.answer));
    EXPECT_EQ(world.conflictWindowSeen, row.expectWindow);
    ASSERT_NE(world.myself().PlayerData(), nullptr);
    EXPECT_EQ(world.myself().PlayerData()->gold, row.expectGold);
    EXPECT_TRUE(world.log.Contains(row.expectLog)) << row.expectLog;
    // Whatever copy was chosen is on its way to the server once a login holds, and in the file.
    world.RunSeconds(6.5);
    // An answered window must also be gone, not merely have had its answer taken.
    EXPECT_EQ(world.ConflictWindow(), nullptr);
    std::optional<nlohmann::json> saved = world.SavedRecord(kAccount);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["gold"], row.expectGold);
    if (row.online) {
      std::optional<nlohmann::json> stored = world.server.StoredRecord(kAccount);
      ASSERT_TRUE(stored);
      EXPECT_EQ((*stored)["gold"], row.expectGold);
    } else {
      // Arranging an offline row involves no online login either, so not one upload may have been
      // counted.
      EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 0);
    }
  }
}

TEST(CopyChoiceTest, ARefusedFetchShowsItsBoxAndAsksAgain) {
  struct Fault {
    const char* name;
    std::function<void(vhtest::TestGameServer&)> arrange;
    // The one message box id expected: 1132 when the server answers with a refusal, 1131 when the
    // request itself fails.
    int box;
  };
  const Fault faults[] = {
      {"error id 1", [](vhtest::TestGameServer& s) { s.AnswerNext("LoadPlayerDataReq", "1"); }, 1132},
      {"transport error", [](vhtest::TestGameServer& s) { s.FailNext("LoadPlayerDataReq"); }, 1131},
      {"a lapsed login", [](vhtest::TestGameServer& s) { s.AnswerNext("LoadPlayerDataReq", "NoLogin"); }, 1132},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    vhtest::LoginWorld world;
    world.server.SetStoredRoot(kAccount, RootOf({"device-A", 4, 0, 900}));
    // The fault hits only the next fetch, so the repeated one gets the stored copy with 900 gold.
    // That gives two requests and one box.
    fault.arrange(world.server);
    world.Start();
    ASSERT_TRUE(world.Login(kAccount, true));
    EXPECT_EQ(world.myself().PlayerData()->gold, 900u);
    EXPECT_EQ(world.server.Count("LoadPlayerDataReq"), 2);
    EXPECT_EQ(world.messageBoxes, std::vector<int>{fault.box});
  }
}

}  // namespace

namespace {

TEST(CopyChoiceTest, AConflictWindowThatOutlivesThePlayerAnswersNothing) {
  vhtest::LoginWorld world;
  LeaveDeviceCopy(world, 5, 20, 70);
  world.server.SetStoredRoot(kAccount, RootOf({"device-B", 1, 0, 900}));
  world.Start();
  // BeginLogin hands back the wait without finishing the login, so the test can act while the
  // window is still open.
  std::shared_ptr<engine::WaitObject> wait = world.BeginLogin(kAccount, true);
  ASSERT_TRUE(world.RunUntil([&] { return world.ConflictWindow() != nullptr; }));
  world.Kill();
  // The window is looked up again after the kill, to show that it is still there to be answered.
  vh::VerDiffWindow* window = world.ConflictWindow();
  ASSERT_NE(window, nullptr);
  world.Answer(*window, true);
  world.RunSeconds(0.5);
  // The late answer must not complete the login of a player that is gone.
  EXPECT_TRUE(wait->KeepWaiting());
  // The window opens before the full record is fetched, so a count of 0 shows that choosing the
  // server copy now sends no request.
  EXPECT_EQ(world.server.Count("LoadPlayerDataReq"), 0);
}

}  // namespace

namespace {

TEST(CopyChoiceTest, AFetchedCopyGetsItsFixUpWhenTheWaitFirstReportsCompletion) {
  vhtest::LoginWorld world;
  world.server.SetStoredRoot(kAccount, RootOf({"device-B", 2, 0, 900}));
  world.Start();
  std::shared_ptr<engine::WaitObject> wait = world.BeginLogin(kAccount, true);
  // Polls the record and not the wait, because asking the wait is what triggers the fix-up.
  ASSERT_TRUE(world.RunUntil([&] { return world.myself().PlayerData() != nullptr; }));
  EXPECT_EQ(world.myself().PlayerData()->dataVersion, "device-B") << "not fixed up before the wait is asked";
  EXPECT_FALSE(wait->KeepWaiting());
  EXPECT_EQ(world.myself().PlayerData()->dataVersion, "device-A");
  // A marker value: if the fix-up ran a second time, it would put "device-A" back.
  world.myself().PlayerData()->dataVersion = "changed";
  EXPECT_FALSE(wait->KeepWaiting());
  EXPECT_EQ(world.myself().PlayerData()->dataVersion, "changed") << "the fix-up runs on the first completion only";
}

}  // namespace
