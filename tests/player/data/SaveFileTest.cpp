// The player save file: its content, and reading it back with each kind of failure told apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/storage/StringEncryptFile.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "player/data/Player.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

// It has 32 characters, as has the other password in the failure cases, so that case differs in
// content and not in length.
constexpr const char* kPassword = "0123456789abcdefghijklmnopqrstuv";

// Each test gets an empty data folder, named after the process id so that test processes running
// side by side do not share one. The constructor body runs after the game, log and world members
// are built, so the data path is set only then; the tests create their own players afterwards, and
// those resolve their file under this folder.
struct SaveFileTest : ::testing::Test {
  SaveFileTest() {
    dir = std::filesystem::temp_directory_path() / ("vh_player_save_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
  }
  ~SaveFileTest() override { std::filesystem::remove_all(dir); }

  // Writes the given text encrypted as the save of u42, which lets a test choose content the game
  // itself would not write. The fatal check leaves only this helper: after a failed save the
  // calling test is marked failed but runs on.
  void Seal(const std::string& text) { ASSERT_TRUE(vh::StringEncryptFile(kPassword).Save(dir / "u42.dat", text)); }

  std::filesystem::path dir;
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world;
};

// Both members of the root are strings that hold JSON, not nested objects, hence the escaped
// quotes in the expected pieces. The record comes first, the achievements last, and a newline ends
// the text.
TEST_F(SaveFileTest, TheFileHoldsTheTwoTextsInOrderAndReadsBack) {
  vh::Player player;
  player.Initial("u42", kPassword);
  EXPECT_EQ(player.DataFilename(), dir / "u42.dat");
  EXPECT_TRUE(log.Contains("player u42 initial."));
  player.SetPlayerData(std::make_unique<vh::PlayerData>());
  player.SetAchievementData(std::make_unique<engine::JsonData>(*engine::JsonData::Parse(R"({"Finds":"3"})").value));
  // Changed after the record was handed over and before the write, so the file must show the
  // record as it stands at writing time.
  player.PlayerData()->gold = 77;
  ASSERT_TRUE(player.WritePlayerData());

  std::optional<std::string> text = vh::StringEncryptFile(kPassword).Load(dir / "u42.dat");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind(R"({"PlayerData":"{\"StaminaByInt\":0,)", 0), 0u);
  EXPECT_NE(text->find(R"(\"gold\":77,)"), std::string::npos);
  const std::string tail = R"(,"AchievementData":"{\"Finds\":\"3\"}"})" "\n";
  EXPECT_EQ(text->substr(text->size() - tail.size()), tail);

  vh::Player again;
  again.Initial("u42", kPassword);
  ASSERT_EQ(again.LoadPlayerData(), vh::PlayerLoadResult::Loaded);
  EXPECT_EQ(again.PlayerData()->gold, 77u);
  EXPECT_EQ(again.AchievementData()->Find("Finds")->GetString(), "3");
  ASSERT_NE(again.DataRoot(), nullptr);
  // The root left by the write and the one built by the load must give the same net form.
  EXPECT_EQ(again.DataRoot()->ToNetJsonData().ToJson(), player.DataRoot()->ToNetJsonData().ToJson());
  EXPECT_TRUE(log.Contains("Load local playerData success."));
}

// The bad file is moved aside whole, never left to be written over.
TEST_F(SaveFileTest, FailuresAreToldApartKeepTheDataThereAndMoveTheFileAside) {
  struct Case {
    const char* name;
    std::optional<std::string> sealed;  // nothing: no file
    const char* password;
    vh::PlayerLoadResult result;
  };
  // The failures sit at different depths: no file, a file the password does not open, a text that
  // is no object, a missing member, an inner record that does not read, and a member that is an
  // object where a string is needed. The last four share one result.
  const Case cases[] = {
      {"missing", std::nullopt, kPassword, vh::PlayerLoadResult::Missing},
      {"other password", std::string(R"({"PlayerData":"{}","AchievementData":"{}"})"), "another-password-of-32-chars!!!!",
       vh::PlayerLoadResult::Undecipherable},
      {"not a save root", std::string("[1,2]"), kPassword, vh::PlayerLoadResult::Unreadable},
      {"no achievement text", std::string(R"({"PlayerData":"{}"})"), kPassword, vh::PlayerLoadResult::Unreadable},
      {"record text of wrong shape", std::string(R"({"PlayerData":"{\"gold\":[1]}","AchievementData":"{}"})"),
       kPassword, vh::PlayerLoadResult::Unreadable},
      {"member that is no text", std::string(R"({"PlayerData":{},"AchievementData":"{}"})"), kPassword,
       vh::PlayerLoadResult::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before left, above all its .damaged file, which would otherwise satisfy
    // or upset the comparison at the end.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry);
    if (c.sealed) Seal(*c.sealed);
    // Taken before the load, since the load moves the file. With no file there is nothing to hold,
    // and the last check then also asks that no .damaged file appears.
    std::optional<std::string> bytes = engine::files::ReadAll(dir / "u42.dat");
    vh::Player player;
    player.Initial("u42", c.password);
    auto kept = std::make_unique<vh::PlayerData>();
    // The player takes ownership in the next line; the raw pointer stays only to check that a
    // failed load keeps this very object.
    vh::PlayerData* before = kept.get();
    player.SetPlayerData(std::move(kept));
    log.Clear();
    EXPECT_EQ(player.LoadPlayerData(), c.result);
    EXPECT_EQ(player.PlayerData(), before);
    EXPECT_TRUE(log.Contains("Failed to unserialize of DataRoot."));
    EXPECT_FALSE(std::filesystem::exists(dir / "u42.dat"));
    EXPECT_EQ(engine::files::ReadAll(dir / "u42.dat.damaged"), bytes);
  }
}

TEST_F(SaveFileTest, AnOldSignShapeLoadsAfterTheRenaming) {
  // The inner signData is an array, so the first read of the record fails and the renamed retry
  // succeeds. LocalData is loaded into the root but stays out of its net form.
  Seal(R"({"PlayerData":"{\"gold\":9,\"signData\":[3]}","AchievementData":"{}","LocalData":"x"})");
  vh::Player player;
  player.Initial("u42", kPassword);
  ASSERT_EQ(player.LoadPlayerData(), vh::PlayerLoadResult::Loaded);
  EXPECT_EQ(player.PlayerData()->gold, 9u);
  EXPECT_EQ(player.PlayerData()->signData, 0u);
  EXPECT_TRUE(log.Contains("playerData signData error."));
  EXPECT_EQ(player.DataRoot()->LocalData, "x");
  EXPECT_FALSE(player.DataRoot()->ToNetJsonData().ContainsKey("LocalData"));
}

// A kill in the middle of a write leaves the writer's temporary beside the save: the next load
// removes it, and only it, whether or not a save reads.
TEST_F(SaveFileTest, ALoadRemovesTheTemporariesAKilledWriteLeftBesideTheFile) {
  // Near misses of the names that are removed, which are the save's name, one six-character part
  // and .tmp: here an extra part stands in between, the file belongs to another id, or something
  // follows .tmp.
  const char* const kept[] = {"u42.dat.server.k3x9qa.tmp", "u7.dat.k3x9qa.tmp", "u42.dat.k3x9qa.tmp.old"};
  for (bool withSave : {true, false}) {
    SCOPED_TRACE(withSave ? "beside a save" : "with no save");
    for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry);
    if (withSave) Seal(R"({"PlayerData":"{\"gold\":5}","AchievementData":"{}"})");
    for (const char* name : {"u42.dat.k3x9qa.tmp", "u42.dat.p0p0p0.tmp"}) std::ofstream(dir / name) << "half a save";
    for (const char* name : kept) std::ofstream(dir / name) << "not ours";
    log.Clear();
    vh::Player player;
    player.Initial("u42", kPassword);
    EXPECT_EQ(player.LoadPlayerData(), withSave ? vh::PlayerLoadResult::Loaded : vh::PlayerLoadResult::Missing);
    EXPECT_FALSE(std::filesystem::exists(dir / "u42.dat.k3x9qa.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "u42.dat.p0p0p0.tmp"));
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    // Two files are removed, but the opening words are logged once and each name once: one report
    // covers both.
    EXPECT_EQ(log.Count("Removed what an interrupted write of " + (dir / "u42.dat").string() + " left: "), 1);
    EXPECT_EQ(log.Count("u42.dat.k3x9qa.tmp"), 1);
    EXPECT_EQ(log.Count("u42.dat.p0p0p0.tmp"), 1);
    // The second load gives the same result, so the clean-up took nothing a load needs.
    EXPECT_EQ(player.LoadPlayerData(), withSave ? vh::PlayerLoadResult::Loaded : vh::PlayerLoadResult::Missing);
    EXPECT_EQ(log.Count("Removed what an interrupted write"), 1) << "nothing is left to tell of";
  }
}

}  // namespace
