/*
 * Drives the ghost manager through the events the game raises on the follow hub, and checks which
 * ghosts are found, in what order, and what the player record stores. A test changes the record,
 * the clock or the tables, raises an event or calls the manager, then compares the recorder's list
 * with the expected ids. The stored progress is one number per ghost, and a value above 100 means
 * found, which also stops the threshold checks from raising that ghost again. World, record and
 * recorder are new for each test, but inside one test the finds pile up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "core/time/DayOfWeek.h"
#include "platform/data/JsonData.h"
#include "platform/object/GameObject.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "scene/services/GhostCheck.h"
#include "selection/ghost/GhostFoundClick.h"
#include "selection/ghost/GhostFoundSpecifiedDate.h"
#include "selection/ghost/GhostManager.h"
#include "tests/selection/ghost/GhostTestTables.h"

namespace {

// Notes every find raised on the hub, after the ghost manager has handled it.
class FindRecorder : public vh::FollowBase {
 public:
  std::vector<std::string> finds;
  void OnFindGhost(std::string_view id) override { finds.emplace_back(id); }
};

class GhostUnlockTest : public ::testing::Test {
 protected:
  // Registration happens in the body because world and recorder are both constructed by then,
  // although recorder is declared after world.
  GhostUnlockTest() { world.players().follow().RegisterFollow(recorder); }

  vh::PlayerData& record() { return world.players().record(); }
  vh::GhostManager& ghosts() { return world.ghosts(); }
  vh::GameFollow& hub() { return world.players().follow(); }
  const std::vector<std::string>& finds() const { return recorder->finds; }
  // Keys are named key0, key1 and so on, so a second call on the same scene marks the same keys
  // again and does not add to them. A failed assertion leaves only this helper; the calling test
  // goes on.
  void FindKeys(const std::string& scene, int count) {
    vh::SceneData* data = record().GetOrNewScene(scene);
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < count; ++i) data->GetKey("key" + std::to_string(i)).SetBeFound(true);
  }

  vhtest::SelectionWorld world{vhtest::GhostTables()};
  std::shared_ptr<FindRecorder> recorder = std::make_shared<FindRecorder>();
};

// Progress starts at 1 for an untouched ghost, and a find adds 100: 1 becomes 101, while ghost 2
// with one tip stands at 2 and becomes 102. The second find of ghost 2 must leave 102, or the tip
// count held below the 100 would be lost.
TEST_F(GhostUnlockTest, AFindBooksOneHundredOnceAndEveryFindOfAValidGhostIsRaised) {
  hub().OnFindGhost("1");
  EXPECT_EQ(record().ghostData.at("1"), 101) << "a new ghost with no tips";
  record().SaveTipProgress("2", 1);
  EXPECT_EQ(record().ghostData.at("2"), 2);
  hub().OnFindGhost("2");
  EXPECT_EQ(record().ghostData.at("2"), 102) << "one tip bought before";
  hub().OnFindGhost("2");
  EXPECT_EQ(record().ghostData.at("2"), 102) << "found twice grows by 100 once";
  // The tables hold ghosts 1 to 9 only, so this id must leave no entry behind, and the found count
  // stays at 2.
  hub().OnFindGhost("77");
  EXPECT_FALSE(record().ghostData.contains("77"));
  EXPECT_EQ(ghosts().GetFoundGhostNum(), 2);
}

TEST_F(GhostUnlockTest, FoundIsOneRuleAboveOneHundredForEveryReader) {
  struct Case {
    int progress;
    bool found;
  };
  // The values sit on both sides of the limit: 100 itself is still not found, 101 is the lowest
  // value a find can give. The same slot is overwritten each time, so the found count is 0 or 1.
  for (const Case& c : {Case{99, false}, Case{100, false}, Case{101, true}, Case{102, true}}) {
    record().ghostData["5"] = c.progress;
    EXPECT_EQ(ghosts().CheckIsFound("5"), c.found) << c.progress;
    EXPECT_EQ(vh::GhostCheck::CheckIsFound("5"), c.found) << "the scene's seam, " << c.progress;
    EXPECT_EQ(ghosts().GetFoundGhostNum(), c.found ? 1 : 0) << c.progress;
  }
}

// The count is added to the stored progress, it does not replace it: 1 + 1 = 2, then 2 + 100 =
// 102. A count of 100 is the largest that is taken.
TEST_F(GhostUnlockTest, TipsProgressTakesCountsUpToOneHundred) {
  ghosts().UpdateTipsProgress("3", 1);
  EXPECT_EQ(record().ghostData.at("3"), 2) << "the first tip is free";
  ghosts().UpdateTipsProgress("3", 100);
  EXPECT_EQ(record().ghostData.at("3"), 102);
  ghosts().UpdateTipsProgress("3", 101);
  EXPECT_EQ(record().ghostData.at("3"), 102) << "a count above 100 is ignored";
}

TEST_F(GhostUnlockTest, TheTableQueriesAnswerByRow) {
  EXPECT_EQ(ghosts().GetGhostCount(), 9);
  EXPECT_EQ(ghosts().GetPackageId("4"), "34");
  // An id without a row gives an empty string, so callers need no separate check for the row.
  EXPECT_EQ(ghosts().GetPackageId("40"), "");
  EXPECT_NE(ghosts().GetGhostIcon("4"), nullptr);
  using Type = vh::GhostManager::GhostProductType;
  // The product type is decided by the id alone and needs no row: 25 and 27 are coin ids although
  // the ghost table ends at 9. An empty id falls to Normal.
  for (const char* coin : {"6", "8", "25", "27"}) EXPECT_EQ(vh::GhostManager::GetGhostProductType(coin), Type::Coin) << coin;
  for (const char* normal : {"1", "7", "26", ""}) EXPECT_EQ(vh::GhostManager::GetGhostProductType(normal), Type::Normal) << normal;
  EXPECT_NE(vh::GhostManager::GetGhostProductIcon("6"), nullptr);
  EXPECT_EQ(vh::GhostManager::GetGhostProductIcon("1"), nullptr);
}

TEST_F(GhostUnlockTest, ATappedGhostSpotFindsOnTheClickCountTapAndEveryTapAfter) {
  engine::GameObject* actor = engine::GameObject::Create("GhostSpot");
  auto* spot = actor->AddComponent<vh::GhostFoundClick>();
  spot->GhostId = "3";
  spot->ClickCount = 3;
  std::vector<std::size_t> findsAfterTap;
  // With ClickCount 3 the sizes run 0, 0, 1, 2: the count is not reset by the find, so the fourth
  // tap still meets it. The repeated find leaves the progress at 101.
  for (int tap = 0; tap < 4; ++tap) {
    actor->SendMessage("ActorClick");
    findsAfterTap.push_back(finds().size());
  }
  EXPECT_EQ(findsAfterTap, (std::vector<std::size_t>{0, 0, 1, 2})) << "the fourth tap shows the popup again";
  EXPECT_EQ(record().ghostData.at("3"), 101);
}

TEST_F(GhostUnlockTest, TheWeekendSpotExistsOnlyOnSaturdayAndSunday) {
  // Noon UTC, so the local date is the same day in any zone the test clock uses.
  struct Case {
    std::int64_t unixSeconds;
    const char* day;
    bool shown;
  };
  const Case cases[] = {{1767960000, "Friday", false},
                        {1768046400, "Saturday", true},
                        {1768132800, "Sunday", true},
                        {1768219200, "Monday", false}};
  for (const Case& c : cases) {
    // The clock is set before the component is added, because the spot's visibility is checked
    // right after AddComponent, with no frame stepped in between.
    world.game().clock().SetUnixMillis(c.unixSeconds * 1000);
    const std::size_t before = finds().size();
    engine::GameObject* actor = engine::GameObject::Create("WeekendSpot");
    auto* spot = actor->AddComponent<vh::GhostFoundSpecifiedDate>();
    spot->GhostId = "4";
    EXPECT_EQ(actor->activeSelf(), c.shown) << c.day;
    EXPECT_EQ(spot->isShow, c.shown) << c.day;
    // The handler is called directly, so a hidden spot must refuse the click by itself. Counting
    // from before keeps the cases apart, and Sunday raises ghost 4 again although Saturday already
    // found it.
    spot->ActorClick();
    EXPECT_EQ(finds().size() - before, c.shown ? 1u : 0u) << c.day;
  }
}

TEST_F(GhostUnlockTest, PlayerLevelsFindTheirGhostsOnceEach) {
  struct Case {
    std::uint32_t level;
    std::vector<std::string> finds;
  };
  // Ghost 4 at level 5, ghost 5 at level 10; a found ghost is not raised again.
  const Case cases[] = {{4, {}}, {5, {"4"}}, {9, {"4"}}, {10, {"4", "5"}}, {12, {"4", "5"}}};
  // The expected lists are cumulative, since the recorder is never emptied: level 9 adds nothing
  // to level 5, and level 12 adds nothing to level 10.
  for (const Case& c : cases) {
    hub().OnLevelUp(c.level);
    EXPECT_EQ(finds(), c.finds) << "level " << c.level;
  }
}

// The world is built here and not by the fixture, because the setting has to be altered before the
// tables are loaded. At level 10 the pair 4,five is logged and skipped, while 5,10 still finds
// ghost 5.
TEST(GhostSettingTest, ASettingThatIsNotANumberEndsOnlyItsOwnCheck) {
  vhtest::SelectionWorld broken{[] {
    nlohmann::ordered_json tables = vhtest::GhostTables();
    tables["Table"]["Setting"]["PlayerLevelUnLockGhost"] = "4,five,5,10";
    return tables;
  }()};
  auto later = std::make_shared<FindRecorder>();
  broken.players().follow().RegisterFollow(later);
  broken.players().follow().OnLevelUp(10);
  EXPECT_EQ(later->finds, (std::vector<std::string>{"5"})) << "the second pair still counts";
  EXPECT_TRUE(broken.log().Contains("PlayerLevelUnLockGhost has a threshold that is not a number: five"));
}

// The settings are pairs of ghost and threshold: 6,2 asks for two blocks and 7,3 for three watched
// adverts. Each goal is first tried one short of its threshold.
TEST_F(GhostUnlockTest, HomeBlocksAndAdvertsFindTheirGhostsAtTheThreshold) {
  record().NewBlockData("block_a");
  hub().OnHomeBolckUnlock(nullptr);
  EXPECT_TRUE(finds().empty()) << "one block of two";
  record().NewBlockData("block_b");
  hub().OnHomeBolckUnlock(nullptr);
  EXPECT_EQ(finds(), (std::vector<std::string>{"6"}));

  world.players().player().SetAchievementData(std::make_unique<engine::JsonData>(engine::JsonData::NewObject()));
  engine::JsonData* achievements = world.players().player().AchievementData();
  for (const char* watched : {"2", "3"}) {
    achievements->Set("OnWatchAd", engine::JsonData(watched));
    hub().OnWatchAd(vh::FollowWatchAdType{}, nullptr);
  }
  EXPECT_EQ(finds(), (std::vector<std::string>{"6", "7"}));
  // Ghost 7 is made unfound again, since the guard for found ghosts could otherwise explain why
  // nothing is raised and hide the handling of the bad counter.
  record().ghostData.erase("7");
  achievements->Set("OnWatchAd", engine::JsonData("many"));
  hub().OnWatchAd(vh::FollowWatchAdType{}, nullptr);
  EXPECT_EQ(finds().size(), 2u);
  EXPECT_TRUE(world.log().Contains("The achievement counter OnWatchAd is not a number."));
}

TEST_F(GhostUnlockTest, SelectorEntryFindsCompletedColoursAndSceneGhostsButNoColourWithoutScenes) {
  hub().OnEnterSceneSelector();
  EXPECT_TRUE(finds().empty()) << "no moons yet; the blue colour has no enabled scene and gives nothing";
  EXPECT_TRUE(world.log().Contains("SceneGhost names a scene without a row: no_such_scene"));

  // Five found keys reach the top entry of the scene's MoonLevel list 1,2,3,4,5. The same state
  // completes the yellow colour, as yellow_a is its only scene, and red stays incomplete.
  FindKeys("yellow_a", 5);
  hub().OnEnterSceneSelector();
  // Yellow complete gives ghost 1; yellow_a at its highest moon level gives the scene ghost 2.
  EXPECT_EQ(finds(), (std::vector<std::string>{"1", "2"}));
  hub().OnEnterSceneSelector();
  EXPECT_EQ(finds().size(), 2u) << "the guards stop later entries";
}

TEST_F(GhostUnlockTest, TheMainWindowGoalsCompareTheirCountsWithTheSettings) {
  ghosts().CheckMainWindowGoals();
  EXPECT_TRUE(finds().empty());
  EXPECT_NE(record().GetScene("survivalmode"), nullptr) << "the run records are made when absent";
  // Two entries meet the survival goal 9,2; the tower goal names the same ghost but needs three.
  record().GetScene("survivalmode")->enter = 2;
  FindKeys("yellow_a", 4);
  // The field is written directly, so the gold ghost comes from the main window check and not from
  // a gold gain. The finds then follow the order of the checks: survival 9, yellow moons 1, gold
  // 8.
  record().gold = 500;
  ghosts().CheckMainWindowGoals();
  EXPECT_EQ(finds(), (std::vector<std::string>{"9", "1", "8"}));
}

// GhostGoldFree is 8,500, so a gain of 499 must raise nothing. The last gain also lies above the
// setting and is stopped only because ghost 8 is already found.
TEST_F(GhostUnlockTest, AGoldGainReachingTheSettingFindsTheGoldGhost) {
  ASSERT_TRUE(world.players().player().AddGold(499, vh::ResChangeLocation::Other));
  EXPECT_TRUE(finds().empty());
  ASSERT_TRUE(world.players().player().AddGold(500, vh::ResChangeLocation::Other));
  EXPECT_EQ(finds(), (std::vector<std::string>{"8"}));
  ASSERT_TRUE(world.players().player().AddGold(900, vh::ResChangeLocation::Other));
  EXPECT_EQ(finds().size(), 1u) << "guarded";
}

}  // namespace
