/*
 * Follows a ghost in the home from being found to paying its award. A ghostData entry says that
 * the ghost is found, while uintVal1 of its mark data holds the time its current production period
 * began, with 0 for not begun. From these and the lock state of its block the ghost chooses
 * between hiding, counting down and showing its award. The tests set up the record, build the
 * home, then move the clock or tap, and compare gold and start time. A period lasts 3600 seconds
 * here.
 */
#include <gtest/gtest.h>

#include "core/events/GameFollow.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "home/ghost/HomeGhost.h"
#include "home/ghost/HomeGhostFoundClick.h"
#include "home/tips/HomeTipsWindow.h"
#include "home/scene/HomeScene.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "player/data/HomeBlockData.h"
#include "player/data/PlayerData.h"
#include "tests/support/home/HomeTemplate.h"
#include "tests/support/home/HomeWorld.h"

namespace {

using namespace vhtest::home;
using vhtest::HomeWorld;

// Taps are meant for the nodes built with raycast true, which are the ghost's Tap node and the
// spot. The other pictures leave it off so that they don't catch the pointer.
Json Image(bool raycast = false) { return {{"type", "Image"}, {"fields", {{"RaycastTarget", raycast}}}}; }

// Ghost 1 in block A; its award package is "1" (gold 100, stamina 5).
Json GhostNode() {
  // References in the fields are paths from the scene root, so this node works only inside a block
  // named A.
  const std::string at = "Blocks/A/Wisp/";
  Json countdownText = Node("Text", {{{"type", "Text"}}, {{"type", "CountdownText"}, {"fields", {{"Countdown", at + "CountDown/Text"}}}}});
  return Node("Wisp",
              {{{"type", "HomeGhost"},
                {"fields",
                 {{"CompleteButton", at + "Tap"}, {"CountdownText", at + "CountDown/Text"}, {"CountDown", at + "CountDown"},
                  {"Icon", at + "Icon"}, {"Item", at + "Item"}, {"Award", at + "Award"}, {"GhostId", "1"}}}}},
              {Node("Icon", {Image()}), Node("Item", {Image()}), Node("Award", {Image()}),
               Node("CountDown", {Image()}, {countdownText}), Node("Tap", {Image(true)})});
}

// The spot names its block by path and stands for ghost 2, so finding it leaves the state of ghost
// 1 alone. The offset of 300 sets it apart from the ghost node, which sets no position.
Json Spot(const std::string& block) {
  Json spot = Node("Spot", {Image(true), {{"type", "HomeGhostFoundClick"}, {"fields", {{"GhostId", "2"}, {"block", "Blocks/" + block}}}}});
  spot["rect"]["anchoredPosition"] = {300, 0};
  return spot;
}

// Default tables with one override, so a collected award shows up as exactly 100 gold.
nlohmann::ordered_json GhostTables() {
  nlohmann::ordered_json tables = HomeWorld::DefaultTables();
  tables["Ghost"]["1"]["PackageId"] = "1";
  return tables;
}

// Each test gets a fresh world in which ghost 1 is already found. Level, record and clock are set
// before Build, because the ghost takes its state from them at load.
class HomeGhostTest : public ::testing::Test {
 protected:
  void SetUp() override { world.record().ghostData["1"] = 101; }
  vh::HomeScene* Build(bool unlocked = true) {
    // Adds the record that unlocks block A unless Saved has made one. The player also needs level
    // 3, because a saved block above the player's level loses its record at load.
    if (unlocked && !world.record().homeBlockMap.contains("A")) world.record().NewBlockData("A");
    return world.Build(Scene({Block("A", {{"RequireLevel", 3}}, {GhostNode(), Spot("A")})}));
  }
  // The argument includes inactive objects; without it a hidden ghost could not be found and
  // checked.
  vh::HomeGhost* Ghost() { return world.scene()->gameObject()->GetComponentInChildren<vh::HomeGhost>(true); }
  // Needs a record for block A. The result is null as long as the ghost has no mark data.
  vh::HomeMarkData* Data() { return world.record().homeBlockMap.at("A").GetMarkData("Wisp"); }
  // Stores a period that began startedAgo seconds before now. Call it before Build, which then
  // keeps this record.
  void Saved(std::int64_t startedAgo) {
    world.record().NewBlockData("A")->NewMarkData("Wisp")->uintVal1 = static_cast<std::uint32_t>(world.Now() - startedAgo);
  }
  void TapGhost() { world.Tap(Ghost()->CompleteButton.get()); }

  HomeWorld world{GhostTables()};
};

TEST_F(HomeGhostTest, APeriodOverShowsTheAwardAtLoad) {
  world.record().level = 3;
  // 5400 seconds into a period of 3600 leaves 3600 - 5400 = -1800, so the award is due.
  Saved(5400);
  Build();
  EXPECT_TRUE(Ghost()->gameObject()->activeSelf());
  EXPECT_TRUE(Ghost()->Award->activeSelf());
  EXPECT_FALSE(Ghost()->CountDown->activeSelf());
  // At most, not equal, since the clock may have moved on after the start was stored.
  EXPECT_LE(Ghost()->RemainTime(), -1800);
}

TEST(HomeGhostCountdownTest, ARunningPeriodCountsDownInHoursAndATapDoesNothing) {
  HomeWorld later{GhostTables()};
  later.record().level = 3;
  later.record().ghostData["1"] = 101;
  // 600 of 3600 seconds are gone, so 3000 remain, shown as 00:50:00. A step of 1.05 seconds
  // crosses one second and gives 00:49:59.
  later.record().NewBlockData("A")->NewMarkData("Wisp")->uintVal1 = static_cast<std::uint32_t>(later.Now() - 600);
  later.Build(Scene({Block("A", {{"RequireLevel", 3}}, {GhostNode()})}));
  auto* ghost = later.scene()->gameObject()->GetComponentInChildren<vh::HomeGhost>(true);
  EXPECT_FALSE(ghost->Award->activeSelf());
  EXPECT_TRUE(ghost->CountDown->activeSelf());
  EXPECT_EQ(ghost->CountdownText->Countdown->text(), "00:50:00");
  later.Step(1.05);
  EXPECT_EQ(ghost->CountdownText->Countdown->text(), "00:49:59");
  // A tap while it counts down does nothing.
  const std::uint32_t gold = later.record().gold;
  later.Tap(ghost->CompleteButton.get());
  later.Step(3.0);
  EXPECT_EQ(later.record().gold, gold);
}

TEST_F(HomeGhostTest, TheFirstCollectOnlyStartsProductionAndAnAwardIsBookedOncePerPeriod) {
  world.record().level = 3;
  Build();
  ASSERT_NE(Data(), nullptr);
  // Loading a found ghost creates its mark data with start 0, which brings up the collect button
  // instead of a countdown.
  EXPECT_EQ(Data()->uintVal1, 0u);
  engine::GameObject* collect = world.Window(vh::HomeRepairCompleteWindow::kWindowName);
  ASSERT_NE(collect, nullptr);
  const std::uint32_t gold = world.record().gold;
  world.Tap(collect->FindChild("CompleteButton"));
  // The first collect stamps the start and pays nothing, as no period has run yet.
  EXPECT_EQ(Data()->uintVal1, static_cast<std::uint32_t>(world.Now()));
  EXPECT_EQ(world.record().gold, gold);
  EXPECT_TRUE(Ghost()->CountDown->activeSelf());

  // A period later: the tap books the package once, taps during the popups book nothing.
  world.SetNow(world.Now() + 3600);
  TapGhost();
  EXPECT_TRUE(Ghost()->AwardRunning());
  // The new start is saved with the tap, before the popups end. The two taps that follow therefore
  // find no award due, and gold rises by 100, not 300.
  EXPECT_EQ(Data()->uintVal1, static_cast<std::uint32_t>(world.Now()));
  TapGhost();
  TapGhost();
  world.Step(6.0);
  EXPECT_EQ(world.record().gold, gold + 100);
  EXPECT_FALSE(Ghost()->AwardRunning());
  EXPECT_TRUE(Ghost()->CountDown->activeSelf());
  EXPECT_FALSE(Ghost()->Award->activeSelf());
}

TEST_F(HomeGhostTest, AReleaseDuringThePopupsBooksNothingMore) {
  world.record().level = 3;
  // 4000 seconds are more than one period, so the award is due at load.
  Saved(4000);
  Build();
  const std::uint32_t gold = world.record().gold;
  TapGhost();
  const std::uint32_t started = Data()->uintVal1;
  // The home goes away while the popups still run. The package is already booked at the tap, so
  // neither the release nor the time after it may book it again.
  world.Release();
  world.Step(6.0);
  EXPECT_EQ(world.record().gold, gold + 100);
  EXPECT_GE(Data()->uintVal1, started);
  // The reload reads the start saved by the tap, so a new period is running and the next tap pays
  // nothing.
  world.Reload();
  EXPECT_FALSE(Ghost()->Award->activeSelf());
  TapGhost();
  world.Step(6.0);
  EXPECT_EQ(world.record().gold, gold + 100);
}

TEST_F(HomeGhostTest, AGhostFoundWhileTheHomeIsShownOffersItsCollectAtOnce) {
  world.record().level = 3;
  // Takes back what SetUp stored, so the home loads with the ghost hidden and without mark data.
  world.record().ghostData.erase("1");
  Build();
  EXPECT_FALSE(Ghost()->gameObject()->activeSelf());
  EXPECT_EQ(Data(), nullptr);
  world.record().ghostData["1"] = 101;
  // The record already holds the find when the event is raised. The event alone must create the
  // mark data and open the collect button, without a reload.
  vh::GameFollow::GetSingleton()->OnFindGhost("1");
  EXPECT_NE(Data(), nullptr);
  EXPECT_NE(world.Window(vh::HomeRepairCompleteWindow::kWindowName), nullptr);
}

TEST_F(HomeGhostTest, InALockedBlockTheGhostHidesAndTheSpotShowsTheLockTip) {
  world.record().level = 1;
  Build(false);
  EXPECT_FALSE(Ghost()->gameObject()->activeSelf());
  engine::GameObject* spot = world.scene()->gameObject()->GetComponentInChildren<vh::HomeGhostFoundClick>(true)->gameObject();
  world.Tap(spot);
  engine::GameObject* tip = world.Window(vh::HomeTipsWindow::kWindowName);
  ASSERT_NE(tip, nullptr);
  // The tip's parameter is the level that the block requires.
  EXPECT_EQ(tip->GetComponent<vh::HomeTipsWindow>()->Text->Params(), std::vector<std::string>{"3"});
  EXPECT_FALSE(world.record().ghostData.contains("2"));
  // Found while its block is locked: still hidden, no collect button.
  vh::GameFollow::GetSingleton()->OnFindGhost("1");
  EXPECT_FALSE(Ghost()->gameObject()->activeSelf());
  EXPECT_EQ(world.Window(vh::HomeRepairCompleteWindow::kWindowName), nullptr);
}

TEST_F(HomeGhostTest, TheSpotFindsItsGhostOnceItsBlockIsUnlocked) {
  world.record().level = 3;
  Build();
  world.Tap(world.scene()->gameObject()->GetComponentInChildren<vh::HomeGhostFoundClick>(true)->gameObject());
  // A find stores a value above 100. Reading a missing entry would give 0 and fail here.
  EXPECT_GT(world.record().ghostData["2"], 100);
}

}  // namespace
