/*
 * Checks when a home block is locked, offers its unlock or lets its places be used. Three things
 * decide: the player's level, the block named in PreUnlockBlock and whether the player record has
 * an entry for the block. The tests write the record, build the scene and read the result from
 * unlock windows, image colours and marks. Unlocking by tap adds the entry, raises an event and
 * wakes the next block in the chain, while loading can also remove an entry.
 */
#include <gtest/gtest.h>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "home/floating/HomeBlockWaitForUnlockWindow.h"
#include "home/scene/HomeBlock.h"
#include "home/scene/HomeImage.h"
#include "home/scene/HomeMark.h"
#include "home/scene/HomeScene.h"
#include "platform/object/GameObject.h"
#include "player/data/PlayerData.h"
#include "tests/support/home/HomeTemplate.h"
#include "tests/support/home/HomeWorld.h"

namespace {

using namespace vhtest::home;
using vhtest::HomeWorld;

// Differs from the lock grey and from white, so a test can tell which of the three an image has.
const std::vector<float> kTemplateColour{0.9f, 0.8f, 0.7f, 1.0f};

// Collects the names of unlocked blocks in the order of the events. An empty list proves that no
// event was raised.
struct UnlockRecorder final : vh::FollowBase {
  std::vector<std::string> blocks;
  void OnHomeBolckUnlock(vh::HomeBlock* block) override { blocks.push_back(block->gameObject()->name()); }
};

// The child must exist and carry an image, since neither lookup is checked.
engine::Color ColourOf(vh::HomeBlock* block, const std::string& child) {
  return block->gameObject()->FindChild(child)->GetComponent<engine::Image>()->color();
}

TEST(HomeBlockTest, StatesByLevelChainAndRecord) {
  // One row of the state table: the first three values after the name are the setup, the last
  // three what the block must show. A requireLevel of -1 means no requirement.
  struct Case {
    const char* name;
    int requireLevel;
    bool previousLocked;
    bool record;
    bool offersUnlock;
    bool lockColours;
    bool marksActive;
  };
  // The player is at level 3. "Prev" needs level 9 when it is to be locked, else it is unlocked.
  const Case cases[] = {
      {"no requirement, no record", -1, false, false, true, true, false},
      {"level met, no record", 3, false, false, true, true, false},
      {"level not met, no record", 4, false, false, false, true, false},
      {"previous locked", 3, true, false, false, true, false},
      {"no requirement, previous locked", -1, true, false, false, true, false},
      {"unlocked", 3, false, true, false, false, true},
      {"no requirement, unlocked", -1, false, true, false, false, true},
      {"unlocked but previous locked", 3, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeWorld world;
    world.record().level = 3;
    // Prev gets a record in each case. Where it requires level 9 the player's 3 is too low, so it
    // counts as locked all the same.
    world.record().NewBlockData("Prev");
    if (c.record) world.record().NewBlockData("B");
    Json prev = Block("Prev", {{"RequireLevel", c.previousLocked ? 9 : -1}});
    Json block = Block("B", {{"RequireLevel", c.requireLevel}, {"PreUnlockBlock", "Blocks/Prev"}},
                       {Place("Sofa", {2001}, 10), Picture("Plain", kTemplateColour)});
    world.Build(Scene({prev, block}));
    vh::HomeBlock* b = world.Block("B");
    EXPECT_EQ(b->UnlockWindow() != nullptr, c.offersUnlock);
    const engine::Color lock{0.5f, 0.5f, 0.5f, 1.0f};
    const engine::Color template_{0.9f, 0.8f, 0.7f, 1.0f};
    EXPECT_EQ(ColourOf(b, "Plain"), c.lockColours ? lock : template_);
    EXPECT_EQ(world.Mark("Sofa")->TapsEnabled(), c.marksActive);
    // Locked and usable are exact opposites in each row, even where the colours say unlocked.
    EXPECT_EQ(b->IsLock(), !c.marksActive);
  }
}

TEST(HomeBlockTest, UnlockingAChainOffersTheNextBlockAtOnceAndPaintsTheImages) {
  HomeWorld world;
  auto recorder = std::make_shared<UnlockRecorder>();
  world.selection().players().follow().RegisterFollow(recorder);
  Json a = Block("A", {{"RequireLevel", -1}, {"TextId", 2730}},
                 {Picture("Plain", kTemplateColour), HomePicture("Tinted", kTemplateColour, {0.1f, 0.2f, 0.3f, 1.0f})});
  Json b = Block("B", {{"RequireLevel", 1}, {"PreUnlockBlock", "Blocks/A"}});
  world.Build(Scene({a, b}));
  vh::HomeBlock* blockA = world.Block("A");
  ASSERT_NE(blockA->UnlockWindow(), nullptr);
  EXPECT_EQ(world.Block("B")->UnlockWindow(), nullptr);
  // While locked, a home picture shows its own lock colour and not the common grey.
  EXPECT_EQ(ColourOf(blockA, "Tinted"), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));

  world.Tap(world.Window(vh::HomeBlockWaitForUnlockWindow::kWindowName)->FindChild("UnlockButton"));

  EXPECT_EQ(recorder->blocks, std::vector<std::string>{"A"});
  EXPECT_TRUE(world.record().homeBlockMap.contains("A"));
  EXPECT_EQ(blockA->UnlockWindow(), nullptr);
  // B reacts to the unlock of A in the same tap, without a reload.
  EXPECT_NE(world.Block("B")->UnlockWindow(), nullptr);
  EXPECT_EQ(ColourOf(blockA, "Plain"), engine::Color::white());
  // The home picture goes back to its template colour, while the plain one above turns white.
  EXPECT_EQ(ColourOf(blockA, "Tinted"), (engine::Color{0.9f, 0.8f, 0.7f, 1.0f}));
  EXPECT_NE(world.Window("WumiMsgBox"), nullptr);

  // With its record the block keeps its template colours at the next load.
  world.Reload();
  EXPECT_EQ(ColourOf(world.Block("A"), "Plain"), (engine::Color{0.9f, 0.8f, 0.7f, 1.0f}));
}

TEST(HomeBlockTest, AnUnlockOverAnExistingRecordRaisesNothing) {
  HomeWorld world;
  auto recorder = std::make_shared<UnlockRecorder>();
  world.selection().players().follow().RegisterFollow(recorder);
  world.Build(Scene({Block("A", {{"RequireLevel", -1}})}));
  // Added after the build, so the scene still treats A as locked when the unlock is called by
  // hand. The call must log the clash and raise no event, or listeners would count the block
  // twice.
  world.record().NewBlockData("A");
  world.Block("A")->OnBLockUnlock();
  EXPECT_TRUE(world.log().Contains("BlockName already exist:A"));
  EXPECT_TRUE(recorder->blocks.empty());
}

TEST(HomeBlockTest, AChainInACircleCountsAsLockedAndLogsOnce) {
  HomeWorld world;
  world.record().NewBlockData("A");
  world.record().NewBlockData("B");
  // A waits for B and B for A. Both have records and no level requirement, so the circle alone can
  // lock them, and following the chain has to end.
  Json a = Block("A", {{"RequireLevel", -1}, {"PreUnlockBlock", "Blocks/B"}}, {Place("SofaA", {2001}, 10)});
  Json b = Block("B", {{"RequireLevel", -1}, {"PreUnlockBlock", "Blocks/A"}}, {Place("SofaB", {2001}, 10)});
  world.Build(Scene({a, b}));
  EXPECT_TRUE(world.Block("A")->IsLock());
  EXPECT_TRUE(world.Block("B")->IsLock());
  EXPECT_FALSE(world.Mark("SofaA")->TapsEnabled());
  EXPECT_FALSE(world.Mark("SofaB")->TapsEnabled());
  // Walks the chain once more; the message must not be repeated.
  world.scene()->Refresh();
  EXPECT_EQ(world.log().Count("HomeBlock chain runs in a circle at: A"), 1);
}

TEST(HomeBlockTest, ASavedBlockAboveThePlayersLevelLosesItsRecordAndCanBeUnlockedAgain) {
  HomeWorld world;
  world.record().level = 2;
  // A collected place in a block that needs level 5, with the player at 2. The load drops the
  // whole block record, and the place's progress goes with it.
  world.record().NewBlockData("A")->NewMarkData("Sofa")->uintVal2 = 1;
  world.Build(Scene({Block("A", {{"RequireLevel", 5}}, {Place("Sofa", {2001}, 10)})}));
  EXPECT_FALSE(world.record().homeBlockMap.contains("A"));
  EXPECT_EQ(world.Block("A")->UnlockWindow(), nullptr);

  world.record().level = 5;
  world.Reload();
  ASSERT_NE(world.Block("A")->UnlockWindow(), nullptr);
  world.Tap(world.Window(vh::HomeBlockWaitForUnlockWindow::kWindowName)->FindChild("UnlockButton"));
  ASSERT_TRUE(world.record().homeBlockMap.contains("A"));
  // The new record starts empty: the earlier Sofa is not brought back.
  EXPECT_TRUE(world.record().homeBlockMap.at("A").markMap.empty());
}

TEST(HomeBlockTest, OnlyDirectChildrenWithABlockCountInTheirOrder) {
  HomeWorld world;
  // Group has no block of its own, so Inner sits one level too deep and is left out.
  Json nested = Node("Group", Json::array(), {Block("Inner", {{"RequireLevel", -1}})});
  world.Build(Scene({Block("First", {{"RequireLevel", -1}}), nested, Block("Second", {{"RequireLevel", -1}})}));
  std::vector<std::string> names;
  for (const auto& block : world.scene()->BlockList()) names.push_back(block->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
}

TEST(HomeBlockTest, NewMarkDataOnANameWithARecordChangesNothing) {
  HomeWorld world;
  world.record().NewBlockData("A");
  world.Build(Scene({Block("A", {{"RequireLevel", -1}})}));
  vh::HomeMarkData* first = world.Block("A")->NewMarkData("Sofa");
  ASSERT_NE(first, nullptr);
  first->uintVal1 = 7;
  // A second call with the same name gives null and keeps the first data with its 7. Code that
  // wants the existing entry has to use GetMarkData.
  EXPECT_EQ(world.Block("A")->NewMarkData("Sofa"), nullptr);
  EXPECT_EQ(world.Block("A")->GetMarkData("Sofa")->uintVal1, 7u);
}

}  // namespace
