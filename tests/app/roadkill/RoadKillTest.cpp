// The road played by the game binary and killed with SIGKILL at ten moments of a fixed seed,
// spread over the road's stages: right at a save, in the middle of the next save's write, or a
// few milliseconds after a save. After each kill the save on disk opens, holds the last save the
// killed game made, and the game booted again from the same folder starts from it (its first
// save holds the same progress); the road then goes on from where the record stands, and the
// last run ends the road with its results in the record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/roadkill/GameProcess.h"
#include "tests/app/roadkill/RoadResume.h"
#include "tests/app/roadkill/SaveWatch.h"
#include "tests/support/ToolRun.h"

namespace {

namespace fs = std::filesystem;
using vhtest::RoadStage;
using vhtest::SaveWatch;

constexpr unsigned kSeed = 33;
// Where each kill falls: counted from the first save at or past its stage.
// Where each kill falls: counted from the first save at or past its stage, in the stages the road
// can be taken up from.
constexpr RoadStage kKillStages[] = {RoadStage::FirstScene, RoadStage::FirstScene, RoadStage::FirstScene,
                                     RoadStage::FirstScene, RoadStage::FirstScene, RoadStage::Home,
                                     RoadStage::Home,       RoadStage::HomeUnlocked, RoadStage::HomeDone,
                                     RoadStage::HomeDone};
// The saves a kill is drawn among, from the first at its stage: in the first scene its first two
// (the login's and the scene's entry); a kill after some of its finds were saved changes when the
// level-up's award window shows later on, and the road's fixed taps then miss the park's second
// visit.
constexpr unsigned kSavesToDrawFrom = 2;
enum class KillMoment { AtSave, DuringNextWrite, AfterSave };
constexpr const char* kMomentNames[] = {"at a save", "during the next write", "after a save"};
// Frames beyond the road's last step: the exit question's yes quits well before.
constexpr int kFramesAfterTheRoad = 600;
constexpr int kEventWaitMs = 20;
// A sanitized build on a loaded machine plays the road several times slower than a plain one.
constexpr auto kLongestRun = std::chrono::seconds(120);

// Members that hold wall-clock times or dates: a boot stamps its own.
const char* const kWallClockStamps[] = {"lastFinishTime", "lastLoginTime",         "lastLogoutTime",
                                        "lastStaminaUpdate", "lastAutoStaminaUpdate"};

nlohmann::json WithoutStamps(nlohmann::json node) {
  if (node.is_object()) {
    for (const char* stamp : kWallClockStamps) node.erase(stamp);
    for (auto& [key, value] : node.items()) value = WithoutStamps(value);
  } else if (node.is_array()) {
    for (auto& value : node) value = WithoutStamps(value);
  }
  return node;
}

// The first save of a booted game against the save it booted from: the progress the same (an
// award the killed game had not yet counted may be counted now, never taken back).
void ExpectCarriedOn(const nlohmann::json& before, const nlohmann::json& booted) {
  for (const char* progress : {"sceneDataMap", "homeBlockMap", "itemMap", "ghostData", "signData", "lastSignDay",
                               "lastSceneId", "lastNormalSceneId"})
    EXPECT_EQ(WithoutStamps(booted[progress]), WithoutStamps(before[progress])) << progress;
  for (const char* count : {"gold", "exp", "level", "adTicket", "diamond"})
    EXPECT_GE(booted[count].get<double>(), before[count].get<double>()) << count;
}

struct SavedCopy {
  fs::path path;
  std::optional<nlohmann::json> playerData;  // nothing when vhtool cannot open it
};

class RoadKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mRoot = fs::temp_directory_path() / ("vh_road_kill_" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
    fs::create_directories(mData);
    ASSERT_TRUE(mResume.Load(VH_ROAD_SCRIPT)) << VH_ROAD_SCRIPT;
  }
  void TearDown() override {
    if (HasFailure()) return;  // the scripts and logs of the rounds stay for a look
    std::error_code error;
    fs::remove_all(mRoot, error);
  }

  // Every copy of the player save in the folder (the save and its backup), as vhtool opens them.
  std::vector<SavedCopy> Copies() {
    std::vector<SavedCopy> copies;
    for (const auto& entry : fs::directory_iterator(mData)) {
      const std::string name = entry.path().filename().string();
      std::string user;
      if (name.ends_with(".dat")) user = name.substr(0, name.size() - 4);
      else if (name.ends_with(".dat.bak")) user = name.substr(0, name.size() - 8);
      else continue;
      SavedCopy copy{entry.path(), std::nullopt};
      vhtest::SplitToolRun opened = vhtest::RunToolSplit(
          VHTOOL_PATH, {"save", "open", "--user", user, "--start-scene", VH_START_SCENE, entry.path().string()},
          (mRoot / "vhtool.err").string());
      nlohmann::json root = nlohmann::json::parse(opened.output, nullptr, false);
      if (opened.exitCode == 0 && root.is_object() && root.contains("PlayerData")) copy.playerData = root["PlayerData"];
      copies.push_back(std::move(copy));
    }
    return copies;
  }

  // The save a boot reads: the file, or its backup while a write has moved the file aside. Every
  // copy present must open.
  std::optional<nlohmann::json> LastSaved() {
    std::optional<nlohmann::json> file, backup;
    for (SavedCopy& copy : Copies()) {
      EXPECT_TRUE(copy.playerData) << copy.path << " does not open";
      (copy.path.extension() == ".dat" ? file : backup) = std::move(copy.playerData);
    }
    return file ? file : backup;
  }

  fs::path mRoot;
  fs::path mData = fs::temp_directory_path() / ("vh_road_kill_" + std::to_string(::getpid())) / "data";
  vhtest::RoadResume mResume;
};

TEST_F(RoadKillTest, TenKillsLoseNoSaveAndTheRoadStillReachesItsEnd) {
  std::mt19937 random(kSeed);
  std::optional<nlohmann::json> lastSaved;  // what the killed game last saved
  for (int round = 0; round <= static_cast<int>(std::size(kKillStages)); ++round) {
    const bool last = round == static_cast<int>(std::size(kKillStages));
    const RoadStage from = lastSaved ? vhtest::StageOf(*lastSaved) : RoadStage::FirstScene;
    const RoadStage target = last ? RoadStage::HomeDone : kKillStages[round];
    const int saves = 1 + static_cast<int>(random() % kSavesToDrawFrom);
    const auto moment = static_cast<KillMoment>(random() % 3);
    const int delayMs = 2 + static_cast<int>(random() % 40);
    SCOPED_TRACE("round " + std::to_string(round + 1) + " from " + vhtest::NameOf(from) +
                 (last ? ", to the end" : std::string(", kill ") + kMomentNames[static_cast<int>(moment)] + " " +
                                               std::to_string(saves) + " of " + vhtest::NameOf(target)));
    ASSERT_TRUE(vhtest::Resumable(from));
    const fs::path script = mRoot / ("round" + std::to_string(round + 1) + ".json");
    std::ofstream(script) << mResume.ScriptFor(lastSaved ? *lastSaved : nlohmann::json::object()).dump();

    SaveWatch watch(mData);
    ASSERT_TRUE(watch.watching());
    const fs::path log = mRoot / ("round" + std::to_string(round + 1) + ".log");
    const std::string frames = std::to_string(mResume.LastFrame() + kFramesAfterTheRoad);
    vhtest::GameProcess game(VESPERHOLLOW_PATH,
                             {"--headless", "--frames", frames, "--input", script.string(), "--data", mData.string()},
                             log.string());
    ASSERT_TRUE(game.started());
    bool booted = !lastSaved;
    int counted = 0;
    bool killed = false;
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
    while (!killed && std::chrono::steady_clock::now() < deadline) {
      std::optional<SaveWatch::Event> event = watch.Next(kEventWaitMs);
      if (!event) {
        if (game.Poll()) break;
        continue;
      }
      if (*event != SaveWatch::Event::Committed) continue;
      game.Stop();
      std::optional<nlohmann::json> saved = LastSaved();
      ASSERT_TRUE(saved) << "no player save after a commit";
      if (!booted) {
        // The booted game's first save carries on the record it read, not an older one.
        booted = true;
        ExpectCarriedOn(*lastSaved, *saved);
      }
      const RoadStage stage = vhtest::StageOf(*saved);
      if (last || stage < target || !vhtest::Resumable(stage) || ++counted < saves) {
        game.Resume();
        continue;
      }
      lastSaved = saved;
      if (moment == KillMoment::DuringNextWrite) {
        game.Resume();
        while (std::chrono::steady_clock::now() < deadline) {
          std::optional<SaveWatch::Event> next = watch.Next(kEventWaitMs);
          if (next == SaveWatch::Event::WriteBegun || game.Poll()) break;
          if (next == SaveWatch::Event::Committed) ADD_FAILURE() << "a save committed before its write was seen";
        }
      } else if (moment == KillMoment::AfterSave) {
        game.Resume();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        game.Stop();
        // A save the game made in the meantime is the last one now, unless the road cannot be
        // taken up from it: then on to the next save.
        bool committed = false;
        while (std::optional<SaveWatch::Event> queued = watch.Next(0)) committed |= *queued == SaveWatch::Event::Committed;
        if (committed) {
          std::optional<nlohmann::json> later = LastSaved();
          ASSERT_TRUE(later);
          if (!vhtest::Resumable(vhtest::StageOf(*later))) {
            game.Resume();
            continue;
          }
          lastSaved = later;
        }
      }
      ASSERT_FALSE(game.Poll()) << "the game ended before its kill";
      game.Kill();
      killed = true;
    }
    if (last) {
      EXPECT_EQ(game.Wait(), 0) << log;
      break;
    }
    ASSERT_TRUE(killed) << "no kill within the run; see " << log;
    std::optional<nlohmann::json> onDisk = LastSaved();
    ASSERT_TRUE(onDisk);
    std::cout << "round " << round + 1 << ": from " << vhtest::NameOf(from) << ", killed "
              << kMomentNames[static_cast<int>(moment)] << " in " << vhtest::NameOf(vhtest::StageOf(*onDisk)) << "\n";
    EXPECT_EQ(*onDisk, *lastSaved) << nlohmann::json::diff(*lastSaved, *onDisk).dump(1);
  }

  std::optional<nlohmann::json> final = LastSaved();
  ASSERT_TRUE(final);
  const nlohmann::json& player = *final;
  EXPECT_EQ(player["sceneDataMap"]["meadow"]["success"], 1);
  EXPECT_EQ(player["sceneDataMap"]["park"]["success"], 1);
  EXPECT_EQ(player["sceneDataMap"]["park"]["keyState"].size(), 12u);
  EXPECT_EQ(player["signData"], 2);
  EXPECT_EQ(player["homeBlockMap"]["Porch"]["markMap"]["Lamp"]["uintVal2"], 1);
  EXPECT_EQ(player["level"], 2);
}

}  // namespace
