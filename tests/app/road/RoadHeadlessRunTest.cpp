// The road's input script through the game itself, headless, from two fresh data folders, each
// against a loopback test game server of its own: both runs end by themselves (the exit question
// answered yes), and vhtool reads the same record from both saves, apart from the stamps of the
// wall clock, which the run starts at the present.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/support/ToolRun.h"
#include "tests/support/gameserver/TestGameServer.h"

namespace {

namespace fs = std::filesystem;

// Members of the record that hold wall-clock times or dates.
const char* const kWallClockStamps[] = {"lastFinishTime", "lastLoginTime",         "lastLogoutTime",
                                        "lastStaminaUpdate", "lastAutoStaminaUpdate", "lastSignDay"};

void DropStamps(nlohmann::json& node) {
  if (node.is_object()) {
    for (const char* stamp : kWallClockStamps) node.erase(stamp);
    for (auto& [key, value] : node.items()) DropStamps(value);
  } else if (node.is_array()) {
    for (auto& value : node) DropStamps(value);
  }
}

class RoadHeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mRoot = fs::temp_directory_path() / ("vh_road_headless_" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(mRoot, error);
  }

  // One run on a fresh folder; the save as vhtool opens it.
  nlohmann::json PlayAndOpen(const std::string& name) {
    const fs::path data = mRoot / name;
    vhtest::TestGameServer server;
    const fs::path startScene = mRoot / (name + "-startscene.json");
    fs::create_directories(mRoot);
    EXPECT_TRUE(server.WriteOnlineStartScene(VH_START_SCENE, startScene.string()));
    vhtest::ToolRun run = vhtest::RunTool(VESPERHOLLOW_PATH, {"--headless", "--frames", "27000", "--input", VH_ROAD_SCRIPT,
                                                              "--data", data.string(), "--scene", startScene.string()});
    EXPECT_GT(server.Count("UpdatePlayerDataReq"), 0) << "the run played online";
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("InputDriver: no UI object"), std::string::npos) << run.output;
    fs::path save;
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().extension() == ".dat") save = entry.path();
    if (save.empty()) {
      ADD_FAILURE() << "no player save in " << data;
      return {};
    }
    vhtest::SplitToolRun opened = vhtest::RunToolSplit(
        VHTOOL_PATH, {"save", "open", "--user", save.stem().string(), "--start-scene", VH_START_SCENE, save.string()},
        (mRoot / (name + ".err")).string());
    EXPECT_EQ(opened.exitCode, 0) << opened.errors;
    nlohmann::json record = nlohmann::json::parse(opened.output, nullptr, false);
    EXPECT_FALSE(record.is_discarded()) << opened.output;
    // The server's copy from the last upload is the record the game left on disk.
    std::string account;
    for (const vhtest::TestGameServer::Request& request : server.Requests())
      if (request.msgId == "UpdatePlayerDataReq") account = request.account;
    const std::optional<nlohmann::json> stored = server.StoredRecord(account);
    EXPECT_TRUE(stored && record.contains("PlayerData") && *stored == record["PlayerData"])
        << (stored && record.contains("PlayerData") ? nlohmann::json::diff(*stored, record["PlayerData"]).dump(1) : "no copy");
    return record;
  }

  fs::path mRoot;
};

TEST_F(RoadHeadlessRunTest, TwoFreshRunsLeaveTheSameRoadInTheSave) {
  nlohmann::json first = PlayAndOpen("first");
  nlohmann::json second = PlayAndOpen("second");
  ASSERT_TRUE(first.contains("PlayerData")) << first.dump(1);
  const nlohmann::json& player = first["PlayerData"];
  EXPECT_EQ(player["gold"], 420);
  EXPECT_EQ(player["exp"], 72);
  EXPECT_EQ(player["level"], 4);
  EXPECT_EQ(player["adTicket"], 2);
  EXPECT_EQ(player["signData"], 2);
  EXPECT_EQ(player["sceneDataMap"]["meadow"]["success"], 1);
  EXPECT_EQ(player["sceneDataMap"]["park"]["success"], 1);
  EXPECT_EQ(player["sceneDataMap"]["park"]["keyState"].size(), 12u);
  ASSERT_TRUE(player["sceneDataMap"].contains("timedgarden"));
  EXPECT_EQ(player["sceneDataMap"]["timedgarden"]["success"], 0);
  EXPECT_EQ(player["sceneDataMap"]["survivalmode"]["enter"], 2) << "two rounds completed";
  EXPECT_EQ(player["homeBlockMap"]["Porch"]["markMap"]["Lamp"]["uintVal2"], 1);
  EXPECT_GT(player["sceneDataMap"]["park"]["lastFinishTime"].get<std::int64_t>(), 0);

  DropStamps(first);
  DropStamps(second);
  EXPECT_EQ(first, second) << nlohmann::json::diff(first, second).dump(1);
}

}  // namespace
