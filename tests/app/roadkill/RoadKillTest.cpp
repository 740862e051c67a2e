// The road played by the game binary against the loopback test game server and killed with
// SIGKILL at ten moments of a fixed seed, one in each stretch of the road: right at a save, in the
// middle of the next save's write, or a few milliseconds after a save. After each kill the save on
// disk opens, holds the last save the killed game made, and the game booted again from the same
// folder starts from it (its first save holds the same progress); the road then goes on from
// where the record stands, and the last run ends the road with the record an unkilled road leaves
// (less the experience of the finds that killed visits had saved: a kill ends a visit as leaving
// it does).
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
#include "tests/support/gameserver/TestGameServer.h"

namespace {

namespace fs = std::filesystem;
using vhtest::RoadStage;
using vhtest::SaveWatch;

constexpr unsigned kSeed = 33;
// Where each kill falls: a save drawn among those at or past its stage (counted from 1), so that
// the kills cover every stretch of the road. The settings make no save of their own: a kill
// there is one a few milliseconds after the home's last save.
struct KillPlan {
  RoadStage stage;
  unsigned firstSave;
  unsigned lastSave;
};
constexpr KillPlan kKills[] = {
    {RoadStage::FirstScene, 7, 15},    // the meadow after some finds (the login saves five times)
    {RoadStage::SignIn, 1, 2},         // from the meadow's win to its award
    {RoadStage::Park, 6, 16},          // the park's first visit after some finds
    {RoadStage::ParkAgain, 1, 8},      // its second visit
    {RoadStage::TimedScene, 1, 1},     // the first save with the park completed: its award must be in it
    {RoadStage::TimedScene, 2, 3},     // the timed garden
    {RoadStage::HomeRepairing, 1, 1},  // the repair's timer running
    {RoadStage::Settings, 1, 2},       // the lamp collected, its variant chosen
    {RoadStage::Survival, 1, 2},       // the run's rounds, up to its award
    {RoadStage::RoadEnd, 1, 1},        // the level award and the exit question
};
enum class KillMoment { AtSave, DuringNextWrite, AfterSave };
constexpr const char* kMomentNames[] = {"at a save", "during the next write", "after a save"};
// Frames beyond a script's last step: the exit question's yes quits well before.
constexpr int kFramesAfterTheRoad = 600;
constexpr int kEventWaitMs = 20;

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

// Finds are paid per visit: experience at the scene's mission and at its completion, gold at its
// completion (the visit's finds times the scene's awards). A kill ends a visit as leaving it
// would, and the finds it had saved are never paid. Counted per killed round from the scene
// table's rows.
class ForfeitedAward {
 public:
  [[nodiscard]] bool Load(const std::string& sceneTable) {
    std::ifstream in(sceneTable);
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_discarded() || !table.contains("Scene")) return false;
    for (const auto& [id, row] : table["Scene"].items()) {
      const std::string name = row.value("ResName", "");
      // The scenes' normal rows; the timed and run rows reuse their art.
      if ((name != "meadow" && name != "park") || row.value("Type", -1) != 0) continue;
      mScenes.push_back({name, std::stoi(row.value("Mission", "0")), std::stoi(row.value("TotalStar", "0")),
                         row.value("ExpAward", 0), row.value("BaseAward", 0)});
    }
    return mScenes.size() == 2;
  }
  // A round that booted from `before` (nothing on the first) and was killed leaving `after`.
  void Count(const std::optional<nlohmann::json>& before, const nlohmann::json& after) {
    // The survival run books its award only at its end, where it also levels the player up; a
    // kill after a round's win (its count written) and before that ends the run unpaid, and the
    // booted game does not play it again. The road's run pays 0 gold and 452 experience.
    const int levelBefore = before ? before->value("level", 1) : 1;
    if (after.contains("sceneDataMap") && after["sceneDataMap"].contains("survivalmode") &&
        after["sceneDataMap"]["survivalmode"].value("success", 0) > 0 && after.value("level", 1) == levelBefore)
      mExperience += kRunExperience;
    for (const SceneRow& scene : mScenes) {
      const int start = before ? Found(*before, scene.name) : 0;
      const int found = Found(after, scene.name);
      const int paid = found >= scene.total ? scene.total : found >= scene.mission ? scene.mission : 0;
      mExperience += std::max(0, found - std::max(start, paid)) * scene.expAward;
      // Only the visit that would have completed the scene pays gold: its finds past the mission.
      mGold += std::max(0, found - std::max({start, paid, scene.mission})) * scene.baseAward;
    }
  }
  int experience() const { return mExperience; }
  int gold() const { return mGold; }

  static int Found(const nlohmann::json& player, const std::string& scene) {
    int found = 0;
    if (player.contains("sceneDataMap") && player["sceneDataMap"].contains(scene))
      for (const auto& [name, key] : player["sceneDataMap"][scene]["keyState"].items()) found += key.value("beFound", false);
    return found;
  }

 private:
  struct SceneRow {
    std::string name;
    int mission;
    int total;
    int expAward;
    int baseAward;
  };
  static constexpr int kRunExperience = 452;
  std::vector<SceneRow> mScenes;
  int mExperience = 0;
  int mGold = 0;
};

// The record an unkilled road leaves, as the road's own tests know it (gold 420, experience 72 at
// level 4), less stamina (a replayed entry pays it again), the counts of entries (a replayed
// visit counts again) and the experience the kills forfeited: that is taken from the unkilled
// road's whole experience (levels 1 to 3 take 100, 200 and 300) and the level and the
// experience compared as the rest makes them.
void ExpectTheRoadsEnd(const nlohmann::json& player, int forfeited, int forfeitedGold) {
  EXPECT_EQ(player["gold"], 420 - forfeitedGold) << forfeitedGold << " gold forfeited";
  int level = 1;
  int experience = 100 + 200 + 300 + 72 - forfeited;
  for (int need : {100, 200, 300}) {
    if (experience < need) break;
    experience -= need;
    ++level;
  }
  EXPECT_EQ(player["level"], level) << forfeited << " experience forfeited";
  EXPECT_EQ(player["exp"], experience) << forfeited << " experience forfeited";
  EXPECT_EQ(player["signData"], 2);
  struct SceneEnd {
    const char* name;
    int success;
    int moonLevel;
  };
  for (const SceneEnd& scene : {SceneEnd{"meadow", 1, 3}, SceneEnd{"park", 1, 5}, SceneEnd{"timedgarden", 0, 0}}) {
    SCOPED_TRACE(scene.name);
    const nlohmann::json& record = player["sceneDataMap"][scene.name];
    EXPECT_EQ(record["success"], scene.success);
    EXPECT_EQ(record["moonLevel"], scene.moonLevel);
  }
  EXPECT_EQ(player["sceneDataMap"]["park"]["keyState"].size(), 12u);
  EXPECT_EQ(player["homeBlockMap"], nlohmann::json::parse(R"({"Porch": {"markMap": {"Lamp": {"uintVal1": 2006, "uintVal2": 1}}}})"));
}

// "meadow 4 found, park 0 found" for the round's line.
std::string Finds(const nlohmann::json& player) {
  return "meadow " + std::to_string(ForfeitedAward::Found(player, "meadow")) + " found, park " +
         std::to_string(ForfeitedAward::Found(player, "park")) + " found";
}

// Whether the events already queued hold a commit (the game stopped, so no more come).
bool TookCommit(SaveWatch& watch) {
  bool committed = false;
  while (std::optional<SaveWatch::Event> queued = watch.Next(0)) committed |= *queued == SaveWatch::Event::Committed;
  return committed;
}

struct SavedCopy {
  fs::path path;
  std::optional<nlohmann::json> playerData;  // nothing when vhtool cannot open it
};

class RoadKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(mRoot);
    fs::create_directories(mData);
    ASSERT_TRUE(mResume.Load(VH_ROAD_SCRIPT)) << VH_ROAD_SCRIPT;
    ASSERT_TRUE(mForfeited.Load(VH_SCENE_TABLE)) << VH_SCENE_TABLE;
    ASSERT_TRUE(mServer.WriteOnlineStartScene(VH_START_SCENE, mStartScene.string()));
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

  fs::path mRoot = fs::temp_directory_path() / ("vh_road_kill_" + std::to_string(::getpid()));
  fs::path mData = mRoot / "data";
  fs::path mStartScene = mRoot / "startscene.json";
  vhtest::TestGameServer mServer;
  vhtest::RoadResume mResume;
  ForfeitedAward mForfeited;
};

TEST_F(RoadKillTest, TenKillsLoseNoSaveAndTheRoadStillReachesItsEnd) {
  std::mt19937 random(kSeed);
  std::optional<nlohmann::json> lastSaved;  // what the killed game last saved
  for (int round = 0; round <= static_cast<int>(std::size(kKills)); ++round) {
    const bool last = round == static_cast<int>(std::size(kKills));
    const RoadStage from = lastSaved ? vhtest::StageOf(*lastSaved) : RoadStage::FirstScene;
    const KillPlan plan = last ? KillPlan{RoadStage::RoadEnd, 1, 1} : kKills[round];
    const int saves = static_cast<int>(plan.firstSave + random() % (plan.lastSave - plan.firstSave + 1));
    const auto moment = static_cast<KillMoment>(random() % 3);
    const int delayMs = 2 + static_cast<int>(random() % 40);
    SCOPED_TRACE("round " + std::to_string(round + 1) + " from " + vhtest::NameOf(from) +
                 (last ? ", to the end" : std::string(", kill ") + kMomentNames[static_cast<int>(moment)] + " " +
                                               std::to_string(saves) + " of " + vhtest::NameOf(plan.stage)));
    const fs::path script = mRoot / ("round" + std::to_string(round + 1) + ".json");
    const auto bootSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count();
    const std::optional<nlohmann::json> bootedFrom = lastSaved;
    const nlohmann::json steps = mResume.ScriptFor(lastSaved ? *lastSaved : nlohmann::json::object(), bootSeconds);
    std::ofstream(script) << steps.dump();

    SaveWatch watch(mData);
    ASSERT_TRUE(watch.watching());
    const fs::path log = mRoot / ("round" + std::to_string(round + 1) + ".log");
    // The frame count bounds the run: a road that stalls ends there, and no wait needs a clock.
    const std::string frames = std::to_string(vhtest::RoadResume::LastFrame(steps) + kFramesAfterTheRoad);
    vhtest::GameProcess game(VESPERHOLLOW_PATH,
                             {"--headless", "--frames", frames, "--input", script.string(), "--data", mData.string(),
                              "--scene", mStartScene.string()},
                             log.string());
    ASSERT_TRUE(game.started());
    bool booted = !lastSaved;
    int counted = 0;
    bool killed = false;
    while (!killed) {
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
      if (last || vhtest::StageOf(*saved) < plan.stage || ++counted < saves) {
        game.Resume();
        continue;
      }
      lastSaved = saved;
      if (moment == KillMoment::DuringNextWrite) {
        game.Resume();
        for (;;) {
          std::optional<SaveWatch::Event> next = watch.Next(kEventWaitMs);
          if (next == SaveWatch::Event::WriteBegun || (!next && game.Poll())) break;
          if (next == SaveWatch::Event::Committed) ADD_FAILURE() << "a save committed before its write was seen";
        }
        // The writer runs beside the frame, so the write may end before the kill: stopped first,
        // a save it committed meanwhile is the last one.
        game.Stop();
        if (TookCommit(watch)) {
          lastSaved = LastSaved();
          ASSERT_TRUE(lastSaved);
        }
      } else if (moment == KillMoment::AfterSave) {
        game.Resume();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        game.Stop();
        // A save the game made in the meantime is the last one now.
        if (TookCommit(watch)) {
          lastSaved = LastSaved();
          ASSERT_TRUE(lastSaved);
        }
      }
      ASSERT_FALSE(game.Poll()) << "the game ended before its kill; see " << log;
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
              << kMomentNames[static_cast<int>(moment)] << " " << saves << " in " << vhtest::NameOf(vhtest::StageOf(*onDisk))
              << ": gold " << (*onDisk)["gold"] << ", experience " << (*onDisk)["exp"] << ", level " << (*onDisk)["level"]
              << ", " << Finds(*onDisk) << "\n";
    EXPECT_EQ(*onDisk, *lastSaved) << nlohmann::json::diff(*lastSaved, *onDisk).dump(1);
    mForfeited.Count(bootedFrom, *onDisk);
  }

  std::optional<nlohmann::json> final = LastSaved();
  ASSERT_TRUE(final);
  ExpectTheRoadsEnd(*final, mForfeited.experience(), mForfeited.gold());
}

}  // namespace
