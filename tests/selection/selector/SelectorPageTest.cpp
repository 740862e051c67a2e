/*
 * Tests the selector's carousel page: which tile is centred at the start, how an unlock is staged,
 * and when a tap, drag or wheel turn moves the carousel or opens an entry window. Build docks a
 * page but runs no frames, so a test steps the game itself until the centring is done. Results are
 * read from the centred index, the current scene id, the open windows and the input blocker.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/resources/ResourceManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "platform/loop/Time.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/PlayerData.h"
#include "selection/selector/SceneSelectorItem.h"
#include "selection/selector/SelectItem.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::SelectionWorld;

// The page docked in a plain window of the selector's UI group, as the main window docks it.
class SelectorPageTest : public ::testing::Test {
 protected:
  vh::SelectItem* Build(int target, bool playUnlock) {
    host = world.active()->CreateWindow("EmptyWindow", "global", {});
    auto* window = host->GetComponent<vh::WindowBase>();
    vh::ResourceManager::GetSingleton()->AssetBundleLoadHelper().LoadAssetBundle("ui_sceneselector");
    window->SetGroupName("ui_sceneselector");
    engine::GameObject* object = window->CreateUI(vh::SelectItem::kTemplateName, host);
    page = object->GetComponent<vh::SelectItem>();
    page->Initial(window, vh::SceneInfo::SceneShowType::SST_SHOWINFIRST, {target, playUnlock});
    return page;
  }
  int Centred() const { return page->GridChildOnCenter->CurrentChild(); }
  // The index is used unchecked and must lie within Tiles(), which holds four tiles here.
  engine::GameObject* Tile(int index) const { return page->Tiles()[static_cast<std::size_t>(index)]->gameObject(); }
  // The blocker is looked for under world.top(), not under the page, so destroying the page's host
  // does not by itself remove it.
  bool Blocked() const { return SelectionWorld::Child(world.top()->gameObject(), vh::kBlockInputName) != nullptr; }

  SelectionWorld world;
  engine::GameObject* host = nullptr;
  vh::SelectItem* page = nullptr;
};

// Tiles by Order: 4001, 4003, 4004, 4006.
TEST_F(SelectorPageTest, TheTargetIsCentredAtOnce) {
  Build(4004, false);
  ASSERT_EQ(page->Tiles().size(), 4u);
  world.game().StepFrames(4);
  EXPECT_EQ(Centred(), 2);
  EXPECT_EQ(page->CurrentItemId(), 4004);
  ASSERT_NE(page->SceneSelectorInfo->Shown(), nullptr);
  EXPECT_EQ(page->SceneSelectorInfo->Shown()->SceneId, 4004);
  EXPECT_FALSE(Blocked());
}

TEST_F(SelectorPageTest, TheMainWindowsRefreshShowsTheNewLocksOfEveryTile) {
  Build(4001, false);
  world.game().StepFrames(2);
  // A locked tile has a tinted icon, so icons that are not white count as locked.
  auto greyTiles = [this] {
    int grey = 0;
    for (vh::SceneSelectorItem* tile : page->Tiles())
      if (tile->IconImage && tile->IconImage->color() != engine::Color::white()) ++grey;
    return grey;
  };
  ASSERT_GT(greyTiles(), 0) << "the fixture has locked scenes";
  world.players().record().unlockAll = true;
  EXPECT_GT(greyTiles(), 0) << "nothing refreshes by itself";
  // No frame is stepped after the broadcast, so the tiles must repaint during the call itself.
  host->BroadcastMessage(vh::kRefreshSceneStateMessage);
  EXPECT_EQ(greyTiles(), 0);
}

TEST(SelectorTargetTest, AMissingTargetFallsBackToTheFirstTile) {
  // 1234 has no tile and 4001 is the first one; both must end at index 0. Each target gets a world
  // of its own, which is why this test does not use the shared fixture.
  for (int target : {1234, 4001}) {
    SelectionWorld world;
    engine::GameObject* host = world.active()->CreateWindow("EmptyWindow", "global", {});
    auto* window = host->GetComponent<vh::WindowBase>();
    vh::ResourceManager::GetSingleton()->AssetBundleLoadHelper().LoadAssetBundle("ui_sceneselector");
    window->SetGroupName("ui_sceneselector");
    auto* page = window->CreateUI(vh::SelectItem::kTemplateName, host)->GetComponent<vh::SelectItem>();
    page->Initial(window, vh::SceneInfo::SceneShowType::SST_SHOWINFIRST, {target, false});
    world.game().StepFrames(4);
    EXPECT_EQ(page->GridChildOnCenter->CurrentChild(), 0) << target;
    EXPECT_EQ(page->CurrentItemId(), 4001) << target;
  }
}

TEST_F(SelectorPageTest, TheUnlockCentringShowsTheFirstTileGlidesAndSwallowsTapsUntilTheUnlock) {
  Build(4006, true);
  // The staging takes 2 s on the first tile, 1 s of glide and 1 s of waiting. The checks fall at
  // about 1.8 s (index 0), 3.1 s (index 3, taps still blocked) and 4.1 s (blocker gone).
  world.game().StepFrames(3);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(Centred(), 0);
  world.game().StepSeconds(1.8);
  EXPECT_EQ(Centred(), 0) << "the first tile shows for 2 s";
  world.game().StepSeconds(1.3);
  EXPECT_EQ(Centred(), 3) << "the glide of 1 s has ended";
  EXPECT_TRUE(Blocked()) << "1 s more before the unlock";
  world.game().StepSeconds(1.0);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(page->CurrentItemId(), 4006);
}

TEST_F(SelectorPageTest, ThePageGoingMidwayTakesTheBlockerWithIt) {
  Build(4006, true);
  // 2.5 s lies inside the glide, which runs from 2 to 3 s, so the page goes while the blocker is
  // up.
  world.game().StepSeconds(2.5);
  ASSERT_TRUE(Blocked());
  engine::Destroy(host);
  world.game().StepFrames(3);
  EXPECT_FALSE(Blocked());
}

TEST_F(SelectorPageTest, ACentredTileOpensAtOnceAnotherCentresFirstAndADragCancels) {
  world.players().record().unlockAll = true;
  Build(4001, false);
  world.game().StepFrames(4);
  world.Tap(Tile(0));
  EXPECT_NE(world.Window("SceneWindow"), nullptr) << "the centred tile opens its entry window at once";
  engine::Destroy(world.Window("SceneWindow"));
  world.game().StepFrames(2);

  page->SceneSelectorItem_Click(*page->Tiles()[1]);
  // The two steps bracket the centring: nothing has opened at 0.5 s, and the window is there by
  // 1.2 s.
  world.game().StepSeconds(0.5);
  EXPECT_EQ(world.Window("SceneWindow"), nullptr);
  world.game().StepSeconds(0.7);
  EXPECT_NE(world.Window("SceneWindow"), nullptr) << "opens when the centring ends";
  engine::Destroy(world.Window("SceneWindow"));
  world.game().StepFrames(2);

  page->SceneSelectorItem_Click(*page->Tiles()[2]);
  world.game().StepSeconds(0.3);
  engine::PointerEventData drag;
  // The start of a drag, sent 0.3 s into the centring, is enough to drop the pending opening. The
  // 1.5 s that follow are longer than a centring, so a window that still came would be seen.
  page->Scroll_InitializePotentialDrag(drag);
  world.game().StepSeconds(1.5);
  EXPECT_EQ(world.Window("SceneWindow"), nullptr);
  EXPECT_EQ(world.Window("MasterTipWindow"), nullptr);
}

// The tiles' own input bindings take the drags and wheel turns that start on them; the carousel
// under them must move all the same.
TEST_F(SelectorPageTest, ADragOrAWheelTurnStartedOnATileMovesTheCarousel) {
  Build(4001, false);
  world.game().StepFrames(4);
  ASSERT_EQ(Centred(), 0);
  engine::InputDriver input;
  // The input starts at the screen centre of tile 0, so it meets the tile's own bindings first and
  // not the carousel under it.
  const engine::Vector2 at = engine::InputDriver::ScreenCentreOf(*static_cast<engine::RectTransform*>(Tile(0)->transform()));
  // The drag is booked for the coming frame, and the 1.5 s afterwards let the carousel come to
  // rest on a tile. Over the three inputs the centred index goes 0, 1, 2 and back to 1.
  input.Drag(engine::Time::frameCount() + 1, {at, {at.x, at.y + 100}}, 5);
  world.game().StepSeconds(1.5);
  EXPECT_EQ(Centred(), 1) << "a short drag up moves on one tile";
  EXPECT_EQ(page->CurrentItemId(), 4003);
  EXPECT_EQ(world.Window("SceneWindow"), nullptr) << "a drag opens nothing";
  input.Wheel(engine::Time::frameCount() + 1, at, {0, 1});
  world.game().StepSeconds(1.5);
  EXPECT_EQ(Centred(), 2);
  input.Drag(engine::Time::frameCount() + 1, {at, {at.x, at.y - 100}}, 5);
  world.game().StepSeconds(1.5);
  EXPECT_EQ(Centred(), 1) << "and down, back one";
  EXPECT_EQ(world.Window("SceneWindow"), nullptr);
}

}  // namespace
