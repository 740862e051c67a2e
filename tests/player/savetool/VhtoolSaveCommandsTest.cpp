// vhtool save open/seal against the game's reader and writer of the player save file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/startup/PasswordBuilder.h"
#include "platform/device/Application.h"
#include "player/data/Player.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string out;
};

// Each argument goes to the shell in single quotes, so spaces survive but an argument must not
// itself contain a single quote. Error output is folded into out, and status stays -1 when the
// pipe can't be opened.
ToolRun Vhtool(const std::vector<std::string>& args) {
  std::string command = VHTOOL_PATH;
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " 2>&1";
  ToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, read);
  int status = ::pclose(pipe);
  // WEXITSTATUS has a meaning only after a normal exit, so a tool ended by a signal reports -1,
  // which no test expects.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct VhtoolSaveCommandsTest : ::testing::Test {
  // The process id keeps parallel runs apart, and remove_all clears what an earlier run with the
  // same id left behind.
  VhtoolSaveCommandsTest() {
    dir = fs::temp_directory_path() / ("vh_vhtool_save_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool reads it. Table, multiplier 7 and offset 3 must equal those in Password(), or game and
    // tool derive different passwords.
    std::ofstream(At("startscene.json")) << R"({"name":"GlobalObjects","components":[{"type":"GlobalObjects","fields":{)"
                                            R"("PlayerPasswordKey":{"Table":"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",)"
                                            R"("Multiplier":7,"Offset":3}}}]})";
  }
  ~VhtoolSaveCommandsTest() override { fs::remove_all(dir); }
  std::string At(const std::string& name) const { return (dir / name).string(); }
  std::string Password() const {
    return vh::PasswordBuilder::BuildForAccount({"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 7, 3}, "u7");
  }

  fs::path dir;
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world;
};

TEST_F(VhtoolSaveCommandsTest, ASealedSaveLoadsAndTheWrittenGoldShowsWhenOpened) {
  std::ofstream(At("save.json")) << R"({"PlayerData": {"gold": 40, "level": 2, "itemMap": {"10001": 3}},)"
                                    R"( "AchievementData": {"Finds": "4"}})";
  ToolRun seal = Vhtool({"save", "seal", "--user", "u7", "--start-scene", At("startscene.json"), At("save.json"),
                         At("u7.dat")});
  ASSERT_EQ(seal.status, 0) << seal.out;

  // The player finds the sealed file through the persistent data path, so the tool has to write
  // u7.dat into the fixture's directory.
  vh::Player player;
  player.Initial("u7", Password());
  ASSERT_EQ(player.LoadPlayerData(), vh::PlayerLoadResult::Loaded);
  EXPECT_EQ(player.PlayerData()->gold, 40u);
  EXPECT_EQ(player.PlayerData()->itemMap.at(10001), 3);
  EXPECT_EQ(player.AchievementData()->Find("Finds")->GetString(), "4");
  player.PlayerData()->AddGold(25);
  ASSERT_TRUE(player.WritePlayerData());

  ToolRun open = Vhtool({"save", "open", "--user", "u7", "--start-scene", At("startscene.json"), At("u7.dat")});
  ASSERT_EQ(open.status, 0) << open.out;
  nlohmann::ordered_json shown = nlohmann::ordered_json::parse(open.out);
  // 40 sealed plus the 25 added by the game gives 65, so the tool reads what the game wrote.
  EXPECT_EQ(shown["PlayerData"]["gold"], 65);
  EXPECT_EQ(shown["PlayerData"]["level"], 2);
  EXPECT_EQ(shown["AchievementData"]["Finds"], "4");
  // ordered_json keeps the order of the text. A sorting json type would put AchievementData first
  // and hide the order the tool printed.
  EXPECT_EQ(shown.begin().key(), "PlayerData");
  EXPECT_NE(open.out.find("\n  \"AchievementData\": {\n"), std::string::npos);  // pretty form
}

TEST_F(VhtoolSaveCommandsTest, AnotherUsersPasswordIsAContainerError) {
  std::ofstream(At("save.json")) << R"({"PlayerData": {}, "AchievementData": {}})";
  ASSERT_EQ(Vhtool({"save", "seal", "--user", "u7", "--start-scene", At("startscene.json"), At("save.json"),
                    At("u7.dat")})
                .status,
            0);
  // The key is the same and just the user differs, so the failure comes from the derived password.
  ToolRun open = Vhtool({"save", "open", "--user", "u8", "--start-scene", At("startscene.json"), At("u7.dat")});
  EXPECT_EQ(open.status, 1);
  EXPECT_EQ(open.out, "InvalidFile\n");

  // save.json is valid JSON without a key, which separates a missing key from an unreadable file.
  ToolRun noKey = Vhtool({"save", "open", "--user", "u7", "--start-scene", At("save.json"), At("u7.dat")});
  EXPECT_EQ(noKey.status, 1);
  EXPECT_NE(noKey.out.find("has no valid PlayerPasswordKey"), std::string::npos);
  // Without the user and start-scene options the status is 2, apart from the 1 of a failed open.
  EXPECT_EQ(Vhtool({"save", "open", At("u7.dat")}).status, 2);
}

}  // namespace
