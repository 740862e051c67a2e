// Scene progress records in the player record: finding and making them, totals, locks, the
// weekly results and the post-load fix-up over scene records.
#include <gtest/gtest.h>

#include "core/switch/ServiceProvider.h"
#include "platform/data/JsonMapper.h"
#include "player/data/CurrentScenePlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerDataText.h"
#include "scene/services/GhostCheck.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

using Lock = vh::PlayerData::SceneLockType;
using vh::MoonSceneType;

// Tests work on the record of the world's current player. Played makes a scene's record on first
// use and dereferences the result, so its name must be one the catalogue knows; an unknown name
// gives null.
struct ScenesTest : ::testing::Test {
  vh::SceneData& Played(const std::string& name) { return *record.GetOrNewScene(name); }
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vhtest::PlayerTestWorld world;
  // Must stay below world: members are initialised in the order they are declared, and this
  // reference is taken from it.
  vh::PlayerData& record = world.record();
};

// GetScene only looks and leaves the map empty, while GetOrNewScene creates. Creating links the
// record to the root without marking it, so asking for a scene does not by itself make the player
// record dirty; the later change through SetUnlockByGold does, by way of that link.
TEST_F(ScenesTest, RecordsAreMadeOnceLinkedAndUnmarked) {
  record.InitialPlayerData();
  record.ClearDirty();
  EXPECT_EQ(record.GetScene("scene_a"), nullptr);
  EXPECT_TRUE(record.sceneDataMap.empty());

  vh::SceneData* made = record.GetOrNewScene("scene_a");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(record.GetOrNewScene("scene_a"), made);
  EXPECT_EQ(made->sceneName, "scene_a");
  ASSERT_NE(made->SceneInfo(), nullptr);
  EXPECT_EQ(made->SceneInfo()->SceneId, 1001);
  EXPECT_EQ(made->Parent(), &record);
  EXPECT_FALSE(record.IsDirty());
  made->SetUnlockByGold();
  EXPECT_TRUE(record.IsDirty());

  // A sub scene goes into the map that is not written, yet GetScene finds it there as well.
  vh::SceneData* sub = record.GetOrNewScene("sub_a");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(record.sceneDataMap.size(), 1u);
  EXPECT_EQ(record.sceneDataNoDiskMap.size(), 1u);
  EXPECT_EQ(record.GetScene("sub_a"), sub);
  EXPECT_EQ(engine::JsonMapper::ToJson(record).find("sub_a"), std::string::npos);

  EXPECT_EQ(record.GetOrNewScene("nope"), nullptr);
  EXPECT_NE(record.GetOrNewScene("maker_a"), nullptr);  // player-made rows are searched too
}

TEST_F(ScenesTest, MoonAndStarTotals) {
  EXPECT_EQ(record.GetSheetMoonCount(MoonSceneType::MST_ALL), 14);  // 5 + 3 + 3 + 3; the disabled row adds nothing
  EXPECT_EQ(record.GetSheetMoonCount(MoonSceneType::MST_Yellow), 14);
  EXPECT_EQ(record.GetSheetMoonCount(MoonSceneType::MST_Red), 0);

  Played("scene_a").GetKey("cat").SetBeFound(true);
  Played("scene_a").GetKey("owl").SetBeFound(true);
  Played("scene_c").moonLevel = 1;
  Played("scene_off").moonLevel = 3;
  // Put straight into the map because GetOrNewScene returns null for a name outside the catalogue.
  // Such a leftover adds nothing to the totals.
  record.sceneDataMap["gone"].sceneName = "gone";
  EXPECT_EQ(record.GetPlayerMoonCount(MoonSceneType::MST_ALL), 3);  // scene_a 2 from its finds, scene_c 1
  EXPECT_EQ(record.GetPlayerMoonCount(MoonSceneType::MST_Red), 0);
  EXPECT_EQ(record.GetTotalStarCount(), 2);
  // Two moon totals and one star total were taken after the unknown scene went in, and each walk
  // over the records reports it.
  EXPECT_EQ(log.Count("no found scene: gone"), 3);
  record.unlockAll = true;
  // With unlockAll the stars are not counted; a fixed 999 comes back.
  EXPECT_EQ(record.GetTotalStarCount(), 999);
}

// Both conditions must hold, and the limits themselves are enough: 10 points, and 1 + 2 = 3 moons.
// The answer is worked out at each call, so dropping to 9 points closes the mode again even with
// the moons in place. unlockAll overrides both.
TEST_F(ScenesTest, MasterModeOpensWithPointsAndYellowMoons) {
  record.achievementPoint = 10;
  Played("scene_c").moonLevel = 1;
  Played("scene_d").moonLevel = 1;
  EXPECT_FALSE(record.OpenMaster());  // 2 yellow moons, 3 needed
  Played("scene_d").moonLevel = 2;
  EXPECT_TRUE(record.OpenMaster());
  record.achievementPoint = 9;
  EXPECT_FALSE(record.OpenMaster());
  record.unlockAll = true;
  EXPECT_TRUE(record.OpenMaster());
}

// The stages build on each other: records, points and moons from one stage stay for the next, so
// their order cannot be changed.
TEST_F(ScenesTest, SceneLocksInRuleOrderOverEveryFamily) {
  struct Case {
    const char* scene;
    Lock expected;
  };
  auto check = [&](const char* stage, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(record.SceneIsLock(c.scene), c.expected) << stage << ": " << c.scene;
  };
  // While master mode is closed, the coop scenes and sub_a report CircleLock, and the scene before
  // them does not matter yet.
  check("nothing played, master closed",
        {{"nope", Lock::Error},         {"setup", Lock::Unlock},       {"survivalmode", Lock::Unlock},
         {"reward_a", Lock::Unlock},    {"tower_a", Lock::Unlock},     {"maker_a", Lock::Unlock},
         {"scene_a", Lock::Unlock},     {"scene_b", Lock::PreSceneLock}, {"scene_c", Lock::PreSceneLock},
         {"coop_a", Lock::CircleLock},  {"coop_b", Lock::CircleLock},  {"sub_a", Lock::CircleLock}});
  EXPECT_TRUE(log.Contains("not found SceneInfo: nope"));

  Played("scene_a");
  check("previous scene without moons", {{"scene_b", Lock::PreSceneLock}, {"scene_c", Lock::PreSceneLock}});
  Played("scene_a").GetKey("cat").SetBeFound(true);
  // One moon in scene_a lifts the PreSceneLock of both. scene_c is then open, while scene_b moves
  // on to a lock of its own that the gold purchase removes.
  check("previous scene with a moon", {{"scene_b", Lock::AdLock}, {"scene_c", Lock::Unlock}});
  Played("scene_b").SetUnlockByGold();
  check("opened for gold", {{"scene_b", Lock::Unlock}});

  record.achievementPoint = 10;
  Played("scene_d").moonLevel = 2;  // with scene_a: 3 yellow moons
  // Unlike scene_b, which stays shut while scene_a has no record, coop_b is open as long as coop_a
  // has none. Once that record exists its points count: 299 shuts coop_b and 300 opens it.
  check("master open, previous never played", {{"coop_a", Lock::Unlock}, {"coop_b", Lock::Unlock}});
  Played("coop_a").masterPoint = 299;
  check("previous below master level 2", {{"coop_b", Lock::PreSceneLock}});
  Played("coop_a").masterPoint = 300;
  check("previous at master level 2", {{"coop_b", Lock::Unlock}});

  vh::PlayerData fresh;
  fresh.unlockAll = true;
  // unlockAll is looked at before the catalogue, so even an unknown name gives Unlock and not
  // Error.
  EXPECT_EQ(fresh.SceneIsLock("nope"), Lock::Unlock);
  EXPECT_EQ(fresh.SceneIsLock("coop_b"), Lock::Unlock);
}

// A week is 7 × 86400 = 604800 seconds. A finish exactly that long before the refresh is out, and
// one a second later counts.
TEST_F(ScenesTest, WeeklyResultsCountStrictlyAfterOneWeekBeforeTheRefresh) {
  constexpr std::int64_t refresh = 1798761600;
  vh::SceneData& survival = Played("survivalmode");
  survival.totalTime = 17;
  survival.lastFinishTime = refresh - 604800;
  EXPECT_EQ(record.GetSurvivalRankWeekLevel(refresh), 0u);
  survival.lastFinishTime = refresh - 604799;
  EXPECT_EQ(record.GetSurvivalRankWeekLevel(refresh), 17u);
  EXPECT_EQ(record.GetEndlessRankWeekLevel(refresh, "survivalmode"), 17u);
  EXPECT_EQ(record.GetAdventureRankWeekLevel(refresh), 0u);
  EXPECT_EQ(record.GetGarbageRankWeekLevel(refresh), 0u);
  // For these two modes a missing result reads as 100000000, not as 0. The versions that are not
  // raw multiply by 0.001, giving 100000 here and 61.25 for 61250 below.
  EXPECT_EQ(record.GetPassThroughRankWeekLevelRaw(refresh), 100000000u);
  EXPECT_EQ(record.GetVolumeRankWeekLevelRaw(refresh), 100000000u);
  EXPECT_EQ(record.GetPassThroughRankWeekLevel(refresh), 100000000.0f * 0.001f);
  EXPECT_FLOAT_EQ(record.GetVolumeRankWeekLevel(refresh), 100000.0f);
  // Far stamps compare as signed 64-bit values.
  survival.lastFinishTime = INT64_MIN;
  // Taken as unsigned, the smallest stamp would be a huge one, pass the comparison and count as
  // 17.
  EXPECT_EQ(record.GetSurvivalRankWeekLevel(refresh), 0u);
  vh::SceneData& pass = record.sceneDataMap["passthroughmode"];
  pass.lastFinishTime = refresh;
  pass.totalTime = 61250;
  EXPECT_FLOAT_EQ(record.GetPassThroughRankWeekLevel(refresh), 61.25f);
}

// A record alone is not enough: the first scene counts as completed once its success count is
// above zero.
TEST_F(ScenesTest, TheFirstCatalogueSceneTellsANewPlayer) {
  vh::Player& player = world.player();
  EXPECT_TRUE(player.FirstSceneIsNotCompleted());
  Played("scene_a");
  EXPECT_TRUE(player.FirstSceneIsNotCompleted());
  Played("scene_a").success = 1;
  EXPECT_FALSE(player.FirstSceneIsNotCompleted());
}

// The second fix-up on the same record must change nothing but the login time: the experience is
// no longer 0, so it is not granted again, and children already linked are not linked twice.
TEST_F(ScenesTest, TheFixUpDropsUnknownAndUnsavedScenesAndGivesOldPlayersTheirExperience) {
  engine::JsonResult<vh::PlayerData> read = vh::ReadPlayerData(
      R"({"level":1,"exp":0,"sceneDataMap":{"scene_c":{"sceneName":"scene_c","moonLevel":2},)"
      R"("scene_d":{"sceneName":"scene_d","moonLevel":3,"keyState":{"x":{"beFound":true}}},)"
      R"("gone":{"sceneName":"gone"},"sub_a":{"sceneName":"sub_a"}},"homeBlockMap":{"porch":{"markMap":{"m":{}}}}})");
  ASSERT_TRUE(read.Ok()) << read.error;
  vh::PlayerData& loaded = *read.value;
  game.clock().SetUnixMillis(1798761600000);
  loaded.InitialPlayerData();

  EXPECT_EQ(loaded.exp, 80u);  // 2 × 10 + 3 × 20
  EXPECT_EQ(loaded.level, 1u);
  EXPECT_TRUE(log.Contains("old player level initial: 1lvl 80exp"));
  EXPECT_TRUE(log.Contains("No found scene:gone"));
  EXPECT_TRUE(log.Contains("Don't Need save data.sub_a"));
  EXPECT_EQ(loaded.sceneDataMap.size(), 2u);
  EXPECT_EQ(loaded.sceneDataMap.at("scene_c").SceneInfo()->SceneId, 1003);
  // The loaded text has no dataVersion; the fix-up fills in the one of this device.
  EXPECT_EQ(loaded.dataVersion, "device-A");
  EXPECT_EQ(loaded.lastLoginTime, 1798761600);
  EXPECT_TRUE(log.Contains("lastLoginTime = 1798761600"));
  EXPECT_TRUE(loaded.IsDirty());
  EXPECT_EQ(loaded.Children().size(), 3u);  // two scenes and the block

  // Marks the deepest record first, so the clear has to reach down to it and the fix-up that
  // follows starts from a clean tree.
  loaded.sceneDataMap.at("scene_d").keyState.at("x").Dirty();
  loaded.ClearDirty();
  std::string before = engine::JsonMapper::ToJson(loaded);
  game.clock().SetUnixMillis(1798761700000);
  loaded.InitialPlayerData();
  EXPECT_FALSE(loaded.IsDirty());
  // The login time moves on by 100 seconds without marking the record dirty.
  EXPECT_EQ(loaded.lastLoginTime, 1798761700);
  // Set back by hand so that the text comparison covers all the other members.
  loaded.lastLoginTime = 1798761600;
  EXPECT_EQ(engine::JsonMapper::ToJson(loaded), before);
  EXPECT_EQ(loaded.Children().size(), 3u);
}

TEST_F(ScenesTest, TheFixUpLeavesAPlayerWithExperienceAloneAndRaisesLevelZero) {
  // One point of experience is enough to rule out the grant, in spite of the three moons.
  // dataVersion already matches the device, which leaves the raised level as the change behind the
  // dirty mark.
  engine::JsonResult<vh::PlayerData> read = vh::ReadPlayerData(
      R"({"level":0,"exp":1,"dataVersion":"device-A","sceneDataMap":{"scene_d":{"sceneName":"scene_d","moonLevel":3}}})");
  ASSERT_TRUE(read.Ok());
  read.value->InitialPlayerData();
  EXPECT_EQ(read.value->level, 1u);
  EXPECT_EQ(read.value->exp, 1u);
  EXPECT_TRUE(read.value->IsDirty());
}

// Stands in for the ghost service and keeps the ids whose player value reaches the sheet value, so
// a test sees what was compared.
struct FakeGhosts final : vh::GhostCheck::IGhostService {
  std::vector<std::string> found;
  bool CheckIsFound(const std::string&) override { return false; }
  void OnCheckCountIsEnough(int playerValue, int sheetValue, const std::string& ghostId) override {
    if (playerValue >= sheetValue) found.push_back(ghostId);
  }
};

// Neither the 100000 gold already held nor an earlier addition counts: 499 finds nothing and a
// later 500 finds ghost 7. Gold added through SceneAddGold does not find it, even at 600.
TEST_F(ScenesTest, TheGoldGhostComparesThisOneAddition) {
  FakeGhosts ghosts;
  vh::ServiceProvider<vh::GhostCheck::IGhostService>::Install(
      [&] { return static_cast<vh::GhostCheck::IGhostService*>(&ghosts); });
  record.gold = 100000;
  EXPECT_TRUE(world.player().AddGold(499, vh::ResChangeLocation::Other));
  EXPECT_TRUE(ghosts.found.empty());
  world.player().SceneAddGold("scene_a", 600, vh::ResChangeLocation::GameScene);
  EXPECT_TRUE(ghosts.found.empty());
  EXPECT_TRUE(world.player().AddGold(500, vh::ResChangeLocation::Other));
  EXPECT_EQ(ghosts.found, std::vector<std::string>{"7"});
  // The installed function refers to the local ghosts, so it has to be taken out before that
  // object goes out of scope.
  vh::ServiceProvider<vh::GhostCheck::IGhostService>::Install(nullptr);
}

// Writes through the seam are checked on the record and the other way round, so both must be the
// same object and not a copy.
TEST_F(ScenesTest, TheSceneCoreReachesTheCurrentRecordThroughItsSeam) {
  vh::CurrentScenePlayer seam;
  ASSERT_NE(seam.GetOrNewScene("scene_a"), nullptr);
  EXPECT_EQ(seam.GetScene("scene_a"), record.GetScene("scene_a"));
  seam.SetLastSceneId(1001);
  seam.SetLastNoramlSceneId(1001);
  seam.SetLastMasterSceneId(2001);
  seam.SetLastPlayerMakerSceneId(5001);
  EXPECT_EQ(record.lastSceneId, 1001);
  EXPECT_EQ(record.lastNormalSceneId, 1001);
  EXPECT_EQ(record.lastMasterSceneId, 2001);
  EXPECT_EQ(record.lastPlayerMakerSceneId, 5001);
  seam.AddHintFindout(3);
  EXPECT_EQ(seam.HintFindout(), 3);
  record.adTicket = 2;
  record.infiniteAdTicket = true;
  record.doubleGold = true;
  // The stored count comes back even with infinite tickets on; callers have to ask for that flag
  // separately.
  EXPECT_EQ(seam.AdTicket(), 2);
  EXPECT_TRUE(seam.InfiniteAdTicket());
  EXPECT_EQ(seam.GetDoubleGold(), 2);
  seam.SceneAddGold("scene_a", 40, vh::ResChangeLocation::GameScene);
  // The double factor above is only reported: 40 goes in as 40, so a caller that wants it doubled
  // multiplies first.
  EXPECT_EQ(record.gold, 40u);
  EXPECT_EQ(seam.AddExpDelay("scene_a", 150, vh::ResChangeLocation::GameScene), 1u);
  EXPECT_TRUE(world.player().HasLevelUp);
  Played("scene_c").moonLevel = 2;
  EXPECT_EQ(seam.GetPlayerMoonCount(MoonSceneType::MST_Yellow), 2);
}

}  // namespace
