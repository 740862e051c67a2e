// The game as shipped, headless and offline: a first run makes a player save that vhtool opens,
// and a second run on the same data folder loads it.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/Files.h"
#include "tests/support/ToolRun.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessSaveTest, ASecondRunLoadsTheSaveTheFirstMade) {
  const fs::path data = fs::temp_directory_path() / ("vh_app_save_" + std::to_string(::getpid()));
  fs::remove_all(data);
  // A player who chose the guest login before: the opening window logs in without a tap.
  fs::create_directories(data);
  ASSERT_TRUE(engine::files::WriteAtomic(data / "playerprefs.json", R"({"__LoginType__":"Guest"})"));
  const std::vector<std::string> run = {"--headless", "--frames", "600", "--data", data.string()};

  vhtest::ToolRun first = vhtest::RunTool(VESPERHOLLOW_PATH, run);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("New local PlayerData has set."), std::string::npos);
  fs::path save;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().extension() == ".dat") save = entry.path();
  ASSERT_FALSE(save.empty()) << "no player save in " << data;

  vhtest::ToolRun opened = vhtest::RunTool(
      VHTOOL_PATH, {"save", "open", "--user", save.stem().string(), "--start-scene", VH_START_SCENE, save.string()});
  ASSERT_EQ(opened.exitCode, 0) << opened.output;
  // A new player: full stamina (30 in the demo settings) and the default three advert tickets.
  EXPECT_NE(opened.output.find("\"StaminaByInt\": 30,"), std::string::npos) << opened.output;
  EXPECT_NE(opened.output.find("\"adTicket\": 3,"), std::string::npos) << opened.output;
  EXPECT_NE(opened.output.find("\"AchievementData\": {"), std::string::npos) << opened.output;

  vhtest::ToolRun second = vhtest::RunTool(VESPERHOLLOW_PATH, run);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("Load local playerData success."), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("New local PlayerData has set."), std::string::npos);
  fs::remove_all(data);
}

}  // namespace
