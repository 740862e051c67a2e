// The fault table of the save: each fault is followed by a restart and a new login, and every
// account's last saved progress must then be whole in its file and on the server, with nothing
// of another account.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/EncryptUtility.h"
#include "core/storage/StringEncryptFile.h"
#include "platform/io/Files.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "tests/player/login/LegacyFixture.h"
#include "tests/player/login/LoginCopies.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/login/LoginWorld.h"

namespace {

namespace fs = std::filesystem;
using vhtest::FileStep;
using vhtest::LoginWorld;

// Brings a save to a known state, breaks one thing, and checks what a new login makes of it. Most
// tests begin with StartWith100, which leaves 100 gold in the file and on the server, then damage
// a file, stop the file system or end the run, and finish with ExpectWholeAfterRestart. Faults in
// the middle of a save come from a FaultFileSystem that is installed only for the length of a
// block, so the set-up and the later login use the normal one. The order in kSaveSteps matters,
// since the crash test counts its steps.
constexpr const char* kAccount = "alice";
// The steps of one save: the new file is written beside the old, the old becomes the ".bak",
// the new one takes its place.
const std::vector<FileStep> kSaveSteps = {FileStep::CreateTemp, FileStep::Write, FileStep::Rename, FileStep::FlushSync,
                                          FileStep::Close,      FileStep::Rename, FileStep::SyncFolder};

// Needs a loaded record, as the pointer is followed without a check.
std::uint32_t GoldOf(LoginWorld& world) { return world.myself().PlayerData()->gold; }

// Adds gold and lets the save cycle write it (and, online, the upload send it).
void Earn(LoginWorld& world, std::uint32_t gold, double seconds = 0.1) {
  // The default 0.1 s is enough for the local save but not for the upload; callers that need the
  // server copy as well pass 6.5 s.
  world.myself().PlayerData()->AddGold(gold);
  world.RunSeconds(seconds);
}

// A restart and a new login, online: the progress must be `gold` in the game, the file and on
// the server, and the next save must go through.
void ExpectWholeAfterRestart(LoginWorld& world, const std::string& account, std::uint32_t gold,
                             std::optional<bool> answer = std::nullopt) {
  world.Start();
  ASSERT_TRUE(world.Login(account, true, answer));
  // Checked before time runs on, so it shows what the login loaded and not what a later save
  // wrote.
  EXPECT_EQ(GoldOf(world), gold);
  world.RunSeconds(6.5);
  std::optional<nlohmann::json> saved = world.SavedRecord(account);
  ASSERT_TRUE(saved) << "the restarted game's save does not read";
  EXPECT_EQ((*saved)["gold"], gold);
  std::optional<nlohmann::json> stored = world.server.StoredRecord(account);
  ASSERT_TRUE(stored) << "the server holds no copy";
  EXPECT_EQ((*stored)["gold"], gold);
  // One more gold proves that saving still works after the fault. It leaves the game running with
  // gold + 1 in the file, so a caller that goes on to another account quits first.
  Earn(world, 1);
  EXPECT_EQ((*world.SavedRecord(account))["gold"], gold + 1);
}

// An online account with 100 gold saved and uploaded.
void StartWith100(LoginWorld& world, const std::string& account = kAccount) {
  world.Start();
  ASSERT_TRUE(world.Login(account, true));
  Earn(world, 100, 6.5);
  // Makes sure the upload has happened, because later checks rely on the server holding exactly
  // 100.
  ASSERT_EQ((*world.server.StoredRecord(account))["gold"], 100);
}

TEST(FaultTableTest, ASaveRunsSevenStepsAndKeepsTheFileItReplaces) {
  LoginWorld world;
  StartWith100(world);
  // No fault is set, so this one only records the steps. It is installed after the first save to
  // hold the steps of a single one.
  auto recorder = std::make_shared<vhtest::FaultFileSystem>();
  {
    vhtest::ScopedFileSystem installed(recorder);
    Earn(world, 100);
  }
  EXPECT_EQ(recorder->steps, kSaveSteps);
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 200);
  // The second argument reads the ".bak", which must hold the 100 that the new file replaced.
  EXPECT_EQ((*world.SavedRecord(kAccount, true))["gold"], 100);
}

TEST(FaultTableTest, ACrashAtAnyStepOfASaveLeavesTheOldOrTheNewProgressWhole) {
  struct Crash {
    std::string name;
    std::optional<std::size_t> stopAfter;
    bool insideWrite;
  };
  std::vector<Crash> crashes;
  // Runs from 0 (nothing done) to 7 (the save complete), which with the half-written file makes
  // nine cases.
  for (std::size_t n = 0; n <= kSaveSteps.size(); ++n) crashes.push_back({"after " + std::to_string(n) + " steps", n, false});
  crashes.push_back({"halfway through the write", std::nullopt, true});
  for (const Crash& crash : crashes) {
    SCOPED_TRACE(crash.name);
    LoginWorld world;
    StartWith100(world);
    auto fileSystem = std::make_shared<vhtest::FaultFileSystem>();
    fileSystem->stopAfterSteps = crash.stopAfter;
    fileSystem->stopInsideWrite = crash.insideWrite;
    {
      vhtest::ScopedFileSystem installed(fileSystem);
      Earn(world, 100);
      // Killed inside the block, so that whatever the ending run still tries meets the stopped
      // file system and cannot complete the save.
      world.Kill();
    }
    // Only the rename over the file makes the new progress the save.
    const bool renamed = crash.stopAfter && *crash.stopAfter >= 6;
    ExpectWholeAfterRestart(world, kAccount, renamed ? 200 : 100);
  }
}

TEST(FaultTableTest, AFailedWriteKeepsTheMarksAndTriesAgainWithAGrowingWait) {
  LoginWorld world;
  StartWith100(world);
  auto fileSystem = std::make_shared<vhtest::FaultFileSystem>();
  fileSystem->failingStep = FileStep::Write;
  // Two writes fail and the third goes through.
  fileSystem->failures = 2;
  {
    vhtest::ScopedFileSystem installed(fileSystem);
    world.log.Clear();
    // The runs end at 0.5, 1.5, 3 and 4 s. The first try fails at once, the second about 1 s
    // later, and the third comes about 2 s after that, within the last run.
    Earn(world, 50, 0.5);
    EXPECT_EQ(fileSystem->failed(), 1u);
    world.RunSeconds(1.0);
    EXPECT_EQ(fileSystem->failed(), 2u) << "the second try comes after one second";
    world.RunSeconds(1.5);
    EXPECT_EQ(fileSystem->failed(), 2u) << "the third waits two seconds";
    world.RunSeconds(1.0);
  }
  // Each wait is logged once, which shows that it grew from 1 s to 2 s and that no further try
  // failed.
  EXPECT_EQ(world.log.Count("next try in 1 s"), 1);
  EXPECT_EQ(world.log.Count("next try in 2 s"), 1);
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 150);
  world.Kill();
  ExpectWholeAfterRestart(world, kAccount, 150);
}

// What makes a save file unreadable.
struct Damage {
  const char* name;
  // Gets the path of the save file, which must exist, and is called while the game is not running.
  std::function<void(LoginWorld&, const fs::path&)> apply;
};

std::vector<Damage> Damages() {
  return {
      {"damaged bytes",
       [](LoginWorld&, const fs::path& file) {
         std::string bytes = *engine::files::ReadAll(file);
         // Flipping bits with a value other than zero is sure to change the byte, while the file
         // keeps its length.
         bytes[bytes.size() / 2] ^= 0x5A;
         ASSERT_TRUE(engine::files::WriteAtomic(file, bytes));
       }},
      {"another password",
       [](LoginWorld&, const fs::path& file) {
         // Well-formed content under a foreign password. Its 7 gold matches none of the expected
         // amounts, so it would show if it were loaded.
         ASSERT_TRUE(vh::StringEncryptFile("not this player's password").Save(file, logintest::RootOf({"device-A", 1, 0, 7}).dump()));
       }},
      {"text of the wrong type",
       [](LoginWorld&, const fs::path& file) {
         // Uses the right password, so the text decrypts and the failure comes only when "many" is
         // read as the gold number.
         ASSERT_TRUE(vh::StringEncryptFile(LoginWorld::PasswordOf(kAccount)).Save(file, R"({"PlayerData":"{\"gold\":\"many\"}","AchievementData":"{}"})"));
       }},
  };
}

TEST(FaultTableTest, AnUnreadableSaveIsKeptAsideAndTheLastGoodCopyOrTheServerCopyIsUsed) {
  for (const Damage& damage : Damages()) {
    for (bool online : {false, true}) {
      for (bool withBackup : {false, true}) {
        SCOPED_TRACE(std::string(damage.name) + (online ? ", online" : ", offline") + (withBackup ? ", with .bak" : ", no .bak"));
        LoginWorld world;
        StartWith100(world);
        Earn(world, 20, 6.5);  // 120 in the file and on the server, 100 in the .bak
        world.Quit();
        // Removed after the game has ended, since a save would create the ".bak" again.
        if (!withBackup) fs::remove(world.SaveFile(kAccount).string() + ".bak");
        damage.apply(world, world.SaveFile(kAccount));
        // Taken before the restart, to compare byte for byte with the file that the login puts
        // aside.
        const std::string bad = *engine::files::ReadAll(world.SaveFile(kAccount));

        world.Start();
        ASSERT_TRUE(world.Login(kAccount, online));
        EXPECT_FALSE(world.conflictWindowSeen);
        EXPECT_EQ(engine::files::ReadAll(world.SaveFile(kAccount).string() + ".damaged"), bad) << "the bad file is kept";
        // The last good copy, else the server's copy, else (offline) fresh data.
        const std::uint32_t expected = withBackup ? 100 : online ? 120 : 0;
        EXPECT_EQ(GoldOf(world), expected);
        world.RunSeconds(0.2);
        world.Quit();
        // Offline without a backup, fresh data lies on the device while the server still holds
        // 120, so no single amount fits both and the check is left out.
        if (online || withBackup) ExpectWholeAfterRestart(world, kAccount, expected);
      }
    }
  }
}

TEST(FaultTableTest, AnUnmappableServerCopyIsKeptAsideAndNeverReplacedByFreshData) {
  {
    SCOPED_TRACE("a save file, the server copy chosen in the conflict window");
    LoginWorld world;
    StartWith100(world);
    world.Quit();
    // Set after the quit, so the first run cannot upload over it.
    world.server.SetUnmappableRoot(kAccount);
    world.Start();
    // The answer asks for the server copy, but as that cannot be mapped the login must still
    // succeed with the device's 100.
    ASSERT_TRUE(world.Login(kAccount, true, true));
    EXPECT_TRUE(world.conflictWindowSeen);
    EXPECT_EQ(GoldOf(world), 100u) << "the device copy stays in use";
    EXPECT_TRUE(fs::exists(world.SaveFile(kAccount).string() + ".server"));
    world.RunSeconds(6.5);
    world.Quit();
    ExpectWholeAfterRestart(world, kAccount, 100);
  }
  {
    SCOPED_TRACE("no save file");
    LoginWorld world;
    world.server.SetUnmappableRoot(kAccount);
    const nlohmann::json before = *world.server.StoredRoot(kAccount);
    world.Start();
    ASSERT_TRUE(world.Login(kAccount, true));
    EXPECT_EQ(GoldOf(world), 0u);
    const fs::path aside = world.SaveFile(kAccount).string() + ".server";
    // The copy put aside is encrypted with the account's password like a save file, so it is read
    // the same way.
    std::optional<std::string> kept = vh::StringEncryptFile(LoginWorld::PasswordOf(kAccount)).Load(aside);
    ASSERT_TRUE(kept);
    // Compared as parsed JSON, so spacing and key order play no part.
    EXPECT_EQ(nlohmann::json::parse(*kept), before);
    // Nearly twice the 6.5 s in which an upload is otherwise expected, so a delayed one would be
    // noticed too.
    Earn(world, 5, 12.0);
    EXPECT_EQ(world.server.Count("UpdatePlayerDataReq"), 0) << "fresh data never replaces the server's copy in this run";
    EXPECT_EQ(*world.server.StoredRoot(kAccount), before);
  }
}

TEST(FaultTableTest, ProgressMadeOfflineReachesTheServerAtTheNextOnlineLogin) {
  LoginWorld world;
  StartWith100(world);
  world.Quit();
  world.Start();
  ASSERT_TRUE(world.Login(kAccount, false));
  // Longer than the 6.5 s an online run gets for its upload, so the server's 100 is not just a
  // matter of timing.
  Earn(world, 30, 8.0);
  EXPECT_EQ((*world.server.StoredRecord(kAccount))["gold"], 100) << "nothing is sent while offline";
  world.Quit();
  ExpectWholeAfterRestart(world, kAccount, 130);
}

TEST(FaultTableTest, ALoginAsAnotherAccountKeepsEachAccountsProgressToItself) {
  LoginWorld world;
  StartWith100(world, "alice");
  Earn(world, 7);  // alice: 107, not yet uploaded
  // A second account logs in on the same run; a tick and a pause come while it loads.
  std::shared_ptr<engine::WaitObject> wait = world.BeginLogin("bob", true);
  world.myself().ApplicationPause();
  world.RunSeconds(61.0);
  ASSERT_TRUE(world.RunUntil([&] { return !wait->KeepWaiting(); }));
  // BeginLogin leaves these steps to the caller. They come after the wait has completed, because
  // only then is bob's record ready.
  world.myself().Startup();
  world.myself().PlayerData()->InitialPlayerData();
  world.myself().Online = true;
  // Any of alice's 107 gold showing up here would mean that her record had leaked into bob's.
  EXPECT_EQ(GoldOf(world), 0u);
  Earn(world, 3, 6.5);
  world.Quit();
  EXPECT_EQ((*world.SavedRecord("alice"))["gold"], 107);
  EXPECT_EQ((*world.SavedRecord("bob"))["gold"], 3);
  EXPECT_EQ((*world.server.StoredRecord("bob"))["gold"], 3);
  // The answer keeps the device's 107 if a window asks, as the server may still hold the older
  // 100.
  ExpectWholeAfterRestart(world, "alice", 107, false);
  world.Quit();
  ExpectWholeAfterRestart(world, "bob", 3);
}

TEST(FaultTableTest, ALogOutSavesTheAccountAndStopsItsTasks) {
  LoginWorld world;
  StartWith100(world);
  Earn(world, 0);
  world.myself().PlayerData()->AddGold(5);
  // No time passes between the 5 gold and the check of the file, so the logout itself must write
  // the save.
  world.myself().Logout();
  EXPECT_EQ(world.myself().PlayerData(), nullptr);
  EXPECT_FALSE(world.myself().TasksRunning());
  EXPECT_EQ((*world.SavedRecord(kAccount))["gold"], 105);
  world.Quit();
  ExpectWholeAfterRestart(world, kAccount, 105, false);
}

TEST(FaultTableTest, TheLegacyRecordIsConvertedUntilTheConvertedRecordIsSaved) {
  struct Row {
    const char* name;
    bool online;
    std::string xml;
    bool killBeforeSave;
    std::uint32_t gold;
  };
  const Row rows[] = {
      {"offline, no save file", false, logintest::kLegacyXml, false, 500},
      {"server login, the server has no copy", true, logintest::kLegacyXml, false, 500},
      {"a kill between the conversion and the first save", false, logintest::kLegacyXml, true, 500},
      {"an unreadable legacy record", false, "<PlayerData Gold=\"lots\"/>", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LoginWorld world;
    logintest::WriteLegacy(world, row.xml, logintest::kLegacyAchievements);
    world.Start();
    // Stops short of Startup, so the state between the conversion and the first save can be
    // examined.
    std::shared_ptr<engine::WaitObject> wait = world.BeginLogin(kAccount, row.online);
    ASSERT_TRUE(world.RunUntil([&] { return !wait->KeepWaiting(); }));
    EXPECT_EQ(GoldOf(world), row.gold);
    EXPECT_TRUE(world.store().HasData("PlayerData")) << "the keys stay until the record is in the save file";
    if (row.killBeforeSave) {
      // The converted record existed only in memory, so the second login has to find the old keys
      // again.
      world.Kill();
      world.Start();
      wait = world.BeginLogin(kAccount, row.online);
      ASSERT_TRUE(world.RunUntil([&] { return !wait->KeepWaiting(); }));
      EXPECT_EQ(GoldOf(world), row.gold) << "converted again";
    }
    world.myself().Startup();
    world.myself().Online = row.online;
    world.RunSeconds(0.2);
    EXPECT_FALSE(world.store().HasData("PlayerData"));
    EXPECT_FALSE(world.store().HasData("AchievementData"));
    // Gold 0 occurs only in the row with unreadable XML; its text must be kept under this other
    // key, while the readable rows must not leave one.
    EXPECT_EQ(world.store().HasData("PlayerData.unreadable"), row.gold == 0);
    world.Quit();
    // This login is online in every row, so the records converted offline must reach the server
    // too.
    ExpectWholeAfterRestart(world, kAccount, row.gold, false);
  }
}

}  // namespace
