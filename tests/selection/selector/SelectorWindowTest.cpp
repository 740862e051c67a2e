/*
 * Tests the stand-alone selector window beside the main window's page: the two work alike as
 * carousels but differ in what they list and open. Opening the window with a target builds the
 * tiles, tells the followers and, within a few frames, centres the target. A later change of
 * centre slides in a background in the new scene's colour. Most tests use a scene sheet of their
 * own, in which sheet order and Order disagree. Turning the screen changes the scroll direction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "core/resources/ResourceManager.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "platform/tween/TweenPosition.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneData.h"
#include "selection/selector/SceneSelectorWindow.h"
#include "selection/selector/SelectItem.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/screen/DeviceOrientation.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::SelectionWorld;

nlohmann::ordered_json Row(int id, const std::string& name, int type, int showType, int order, const char* colour) {
  return {{"SceneId", id},   {"ResName", name},      {"Type", type},   {"UnlockScene", -1},       {"Enable", 1},
          {"Name", 9001},    {"TotalStar", "4"},     {"Stamina", 1},   {"UIShowType", showType}, {"Order", order},
          {"BackgroundColor", colour}};
}

// Sheet order 4001, 4006, 4020, 4030 (off), then the player-made 5001; by Order the page would
// put the reward scene first. Only 4001 shows on the main page's first show type.
nlohmann::ordered_json WindowTables() {
  nlohmann::ordered_json tables = SelectionWorld::DefaultTables();
  // The scene table is replaced whole, so rows of the default one cannot slip into the tile list.
  // ordered_json keeps the order of insertion, which is the sheet order the tests expect; sorted
  // by Order, the live rows would run 4006, 4020, 4001.
  nlohmann::ordered_json scenes = nlohmann::ordered_json::object();
  scenes["4001"] = Row(4001, "classic_a", 0, 1, 3, "3366CC");
  scenes["4006"] = Row(4006, "reward_b", 9, 2, 1, "CC3333");
  scenes["4020"] = Row(4020, "comic", 0, 0, 2, "33CC33");
  scenes["4030"] = Row(4030, "off_a", 0, 1, 4, "FFFFFF");
  scenes["4030"]["Enable"] = 0;
  tables["Scene"]["Scene"] = scenes;
  tables["Scene"]["Relation"] = nlohmann::ordered_json::object();
  return tables;
}

void ExpectColour(engine::Color colour, float r, float g, float b) {
  // The expected parts are the hex pairs divided by 255: 3366CC gives 51, 102 and 204, or 0.2, 0.4
  // and 0.8. The tolerance absorbs float rounding.
  EXPECT_NEAR(colour.r, r, 1e-3);
  EXPECT_NEAR(colour.g, g, 1e-3);
  EXPECT_NEAR(colour.b, b, 1e-3);
}

// The main window's page, docked in a plain window of the selector's UI group.
vh::SelectItem* Page(SelectionWorld& world) {
  // The page comes back before its Initial call, so the caller chooses the show type and the
  // target. A null result means the template could not be built.
  engine::GameObject* host = world.active()->CreateWindow("EmptyWindow", "global", {});
  auto* base = host->GetComponent<vh::WindowBase>();
  vh::ResourceManager::GetSingleton()->AssetBundleLoadHelper().LoadAssetBundle("ui_sceneselector");
  base->SetGroupName("ui_sceneselector");
  engine::GameObject* page = base->CreateUI(vh::SelectItem::kTemplateName, host);
  return page ? page->GetComponent<vh::SelectItem>() : nullptr;
}

class SelectorFollow : public vh::FollowBase {
 public:
  int entered = 0;
  void OnEnterSceneSelector() override { ++entered; }
};

class SelectorWindowTest : public ::testing::Test {
 protected:
  vh::SceneSelectorWindow* Open(int target) {
    engine::GameObject* object =
        world.active()->CreateWindow(vh::SceneSelectorWindow::kWindowName, vh::SceneSelectorWindow::kUIGroup, {target, false});
    // On failure the member stays null and null is returned. Tests assert the result first,
    // because the helpers below dereference the member.
    window = object ? object->GetComponent<vh::SceneSelectorWindow>() : nullptr;
    return window;
  }
  std::vector<int> TileIds() const {
    std::vector<int> ids;
    for (vh::SceneSelectorItem* tile : window->Tiles()) ids.push_back(tile->SceneId());
    return ids;
  }
  engine::Image* Picture(int index) const { return window->ImageFlip->ImagePair[static_cast<std::size_t>(index)].get(); }
  // The two pictures swap roles with each flip, so the visible one has to be asked for and has no
  // fixed index.
  engine::Color Front() const { return Picture(window->ImageFlip->Front())->color(); }
  // The sign of the incoming picture's start: the way the background slides in.
  float IncomingFromX() const {
    // A tween that ends at x 0 from a start elsewhere belongs to the incoming picture. A result of
    // 0 means that no such slide was found.
    for (int i : {0, 1})
      if (auto* slide = Picture(i)->gameObject()->GetComponent<engine::TweenPosition>())
        if (slide->to.x == 0.0f && slide->from.x != 0.0f) return slide->from.x;
    return 0.0f;
  }

  SelectionWorld world{WindowTables()};
  vh::SceneSelectorWindow* window = nullptr;
};

TEST_F(SelectorWindowTest, EveryLiveRowInSheetOrderIsATileAndTheTargetIsCentredWithItsBackground) {
  auto follow = std::make_shared<SelectorFollow>();
  // The follower has to be registered before the window opens, as the event is raised during the
  // opening and is checked before a frame has run.
  world.players().follow().RegisterFollow(follow);
  ASSERT_NE(Open(4020), nullptr) << ::testing::PrintToString(world.log().Messages());
  EXPECT_TRUE(world.log().Contains("selector window, targetItem:4020"));
  EXPECT_EQ(TileIds(), (std::vector<int>{4001, 4006, 4020, 5001})) << "no show-type filter, sheet order, player-made last";
  EXPECT_EQ(follow->entered, 1);
  world.game().StepFrames(4);
  EXPECT_EQ(window->GridChildOnCenter->CurrentChild(), 2);
  EXPECT_EQ(window->CurrentItemId(), 4020);
  ExpectColour(Front(), 0.2f, 0.8f, 0.2f);  // the jump sets the target's colour at once
  ASSERT_NE(window->SceneSelectorInfo->Shown(), nullptr);
  EXPECT_EQ(window->SceneSelectorInfo->Shown()->SceneId, 4020);
  // Both background pictures must be squares with the same side, at least as long as the 1920 edge
  // of the landscape profile used further down.
  const float side = window->ImageFlip->ImagePair[0]->rectTransform()->sizeDelta().x;
  EXPECT_EQ(window->ImageFlip->ImagePair[1]->rectTransform()->sizeDelta(), (engine::Vector2{side, side}));
  EXPECT_GE(side, 1920.0f);
}

TEST_F(SelectorWindowTest, ACentreChangeFlipsTheBackgroundTheWayTheIdsRun) {
  ASSERT_NE(Open(4006), nullptr);
  world.game().StepFrames(4);
  // 4006 → 4001: a smaller id slides in one way, 4001 → 4020 the other way.
  window->SceneSelectorItem_Click(*window->Tiles()[0]);
  // After 1.2 s the centring is over and the slide has been set up, so its start can be read. One
  // more second lets it finish before the colour is judged.
  world.game().StepSeconds(1.2);
  const float back = IncomingFromX();
  world.game().StepSeconds(1.0);
  EXPECT_EQ(window->CurrentItemId(), 4001);
  ExpectColour(Front(), 0.2f, 0.4f, 0.8f);
  window->SceneSelectorItem_Click(*window->Tiles()[2]);
  world.game().StepSeconds(1.2);
  const float forward = IncomingFromX();
  world.game().StepSeconds(1.0);
  ExpectColour(Front(), 0.2f, 0.8f, 0.2f);
  // Without this check two missing slides would pass, because 0 equals -0 in the comparison below.
  ASSERT_NE(back, 0.0f);
  EXPECT_EQ(forward, -back);
}

TEST_F(SelectorWindowTest, TheWindowSendsModeScenesToTheSceneWindowAndShowsNoComicNotice) {
  // One win on the comic scene is what brings the notice on the page. The window must neither open
  // it nor set the stored key, which would use up the page's single showing.
  world.players().record().GetOrNewScene("comic")->success = 1;
  ASSERT_NE(Open(4020), nullptr);
  world.game().StepFrames(4);
  EXPECT_EQ(world.Window("UnLockNextLevelWindow"), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(vh::kPopUpUnLockWindowKey, 0), 0);
  // 4006 has Type 9, which gets QingMSceneWindow when the modes have their own windows. From this
  // window it must get the plain SceneWindow.
  window->ShowSceneWindow(4006);
  world.game().StepFrames(2);
  EXPECT_NE(world.Window("SceneWindow"), nullptr);
  EXPECT_EQ(world.Window("QingMSceneWindow"), nullptr);
  window->ShowSceneWindow(777);
  EXPECT_TRUE(world.log().Contains("no found sceneId: 777"));
}

TEST_F(SelectorWindowTest, TheComicNoticeOpensOnThePageOnlyOnceEvenWhileThePageMovesTheCarousel) {
  world.players().record().GetOrNewScene("comic")->success = 1;
  vh::SelectItem* page = Page(world);
  ASSERT_NE(page, nullptr);
  // 4020 is not on the first show type, so the page is built with another one to have the target
  // among its tiles.
  page->Initial(page->GetComponentInParent<vh::WindowBase>(), vh::SceneInfo::SceneShowType::SST_NOTSHOW, {4020, false});
  world.game().StepFrames(4);
  EXPECT_NE(world.Window("UnLockNextLevelWindow"), nullptr) << "reached during the page's own jump";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(vh::kPopUpUnLockWindowKey, 0), 1);
  engine::Destroy(world.Window("UnLockNextLevelWindow"));
  world.game().StepFrames(2);
  // The centre event is raised by hand after the notice was destroyed. The stored key is already
  // 1, so the notice must stay away.
  page->GridChildOnCenter_EnterCenter(page->Tiles()[0]->transform());
  world.game().StepFrames(2);
  EXPECT_EQ(world.Window("UnLockNextLevelWindow"), nullptr);
}

TEST_F(SelectorWindowTest, TheSignButtonAsksForTheDailySignIn) {
  ASSERT_NE(Open(4001), nullptr);
  world.game().StepFrames(4);
  world.Tap(window->SignButton.get());
  EXPECT_NE(world.Window("PerDaySignWindow"), nullptr);
}

TEST_F(SelectorWindowTest, TheWindowTurnsWithTheScreenWhileOpenAndNotAfterItClosed) {
  engine::GameObject* watcher = engine::GameObject::Create("Orientation");
  auto* orientation = watcher->AddComponent<vh::DeviceOrientation>();
  orientation->RunInPhone = true;
  ASSERT_NE(Open(4001), nullptr);
  world.game().StepFrames(4);
  engine::DeviceProfile landscape;
  landscape.width = 1920;
  landscape.height = 1080;
  landscape.orientation = engine::ScreenOrientation::LandscapeLeft;
  // The test changes nothing but the profile; the window must take up the turn within three frames
  // and scroll sideways.
  engine::Screen::SetProfile(landscape);
  world.game().StepFrames(3);
  EXPECT_TRUE(window->Scroll->horizontal());
  EXPECT_FALSE(window->Scroll->vertical());

  world.active()->DestroyWindow(window->gameObject());
  world.game().StepFrames(2);
  // Going back to the default profile changes the screen once more, now with the window closed. It
  // also undoes the landscape profile, which is set for the whole process.
  engine::Screen::SetProfile(engine::DeviceProfile{});
  world.game().StepFrames(3);  // a call into the closed window would fail under the sanitizers
  EXPECT_EQ(world.Window(vh::SceneSelectorWindow::kWindowName), nullptr);
}

// The page and the window re-lay the same way: scrolling and the grid's constraint at once, the
// grid's position turned one frame later with centre changes ignored for that frame.
TEST(SelectorOrientationTest, PortraitScrollsVerticallyAndLandscapeHorizontallyWithTheGridTurnedAFrameLater) {
  struct Case {
    engine::ScreenOrientation orientation;
    bool vertical;
    engine::GridLayoutGroup::Constraint constraint;
    engine::Vector2 turned;
  };
  // The position makes a quarter turn: (10, 20) becomes (y, -x) = (20, -10) in portrait and (-y,
  // x) = (-20, 10) in landscape. Portrait fixes the columns and landscape the rows.
  const Case cases[] = {
      {engine::ScreenOrientation::Portrait, true, engine::GridLayoutGroup::Constraint::FixedColumnCount, {20, -10}},
      {engine::ScreenOrientation::LandscapeLeft, false, engine::GridLayoutGroup::Constraint::FixedRowCount, {-20, 10}},
  };
  for (const Case& c : cases) {
    SelectionWorld world;
    vh::SelectItem* page = Page(world);
    ASSERT_NE(page, nullptr);
    page->Initial(page->GetComponentInParent<vh::WindowBase>(), vh::SceneInfo::SceneShowType::SST_SHOWINFIRST, {4001, false});
    world.game().StepFrames(4);
    engine::RectTransform* grid = page->Grid->rectTransform();
    // Two different values make a lost swap or sign visible. The turn works on the position it
    // finds, so it is set after the page has settled.
    grid->SetAnchoredPosition({10, 20});
    page->OnDeviceOrientation(c.orientation);
    EXPECT_EQ(page->Scroll->vertical(), c.vertical);
    EXPECT_EQ(page->Scroll->horizontal(), !c.vertical);
    EXPECT_EQ(page->Grid->constraint(), c.constraint);
    EXPECT_EQ(grid->anchoredPosition(), (engine::Vector2{10, 20})) << "not yet";
    // The first step applies the turn while centre changes are still ignored; the second lifts
    // that, and the page reacts to centring again.
    world.game().Step();
    EXPECT_EQ(grid->anchoredPosition(), c.turned);
    EXPECT_TRUE(page->ignoreOnCenter);
    world.game().Step();
    EXPECT_FALSE(page->ignoreOnCenter);
  }
}

}  // namespace
