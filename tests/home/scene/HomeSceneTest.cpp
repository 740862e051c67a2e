/*
 * Checks the home scene from its table rows to its tips, using a HomeWorld that holds the tables,
 * the player record, the log and the running game. A HomeSceneTarget loads the scene through
 * repeated Postload calls and hands it to the manager, but the scene stays hidden until a
 * HomeWindow page is shown. The page also carries the speech bubbles which the scene asks for, so
 * tests that need bubbles create a page first. Counter tests write the record before they build
 * the scene. Most waits are stepped frames or seconds, because loads, tweens and removals finish
 * during steps.
 */
#include <gtest/gtest.h>

#include "core/switch/LoadingManager.h"
#include "home/scene/HomeBlock.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeScene.h"
#include "home/scene/HomeSceneTarget.h"
#include "home/scene/HomeWindow.h"
#include "home/tips/HomeTipsWindow.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "player/data/PlayerData.h"
#include "tests/support/home/HomeTemplate.h"
#include "tests/support/home/HomeWorld.h"
#include "ui/windows/WindowBase.h"

namespace {

using namespace vhtest::home;
using vhtest::HomeWorld;

// Points row 1 at the group "home" instead of the default "hometest". The manager then knows the
// bundle as "scenes_home", the prefix plus the group name.
nlohmann::ordered_json DemoHomeTables() {
  nlohmann::ordered_json tables = HomeWorld::DefaultTables();
  tables["Home"]["Scene"]["1"]["GroupName"] = "home";
  return tables;
}

// Steps until the target's post-load goes on; false when it never does.
bool LoadUntilReady(HomeWorld& world, vh::HomeSceneTarget& target) {
  // Postload is asked before each step, so a target that is ready at once costs no frame. The
  // limit of 300 frames turns a load that hangs into a failed assertion instead of an endless
  // loop.
  for (int frame = 0; frame < 300; ++frame) {
    if (target.Postload() == vh::WaitReturn::Continue) return true;
    world.selection().game().Step();
  }
  return false;
}

// Creates the page by template and bundle group, then calls Initial by hand with no argument data.
// The result is null when the UI or its component can't be made, so callers assert on it before
// use.
vh::HomeWindow* NewPage() {
  engine::GameObject* page = vh::WindowBase::CreateUI(vh::HomeWindow::kTemplateName, nullptr, vh::HomeWindow::kBundleGroup);
  auto* window = page ? page->GetComponent<vh::HomeWindow>() : nullptr;
  if (window) window->Initial(nullptr);
  return window;
}

TEST(HomeManagerTest, ReadsBothSheetsByIdAndAnswersNullForOthers) {
  HomeWorld world;
  ASSERT_NE(world.manager().GetHomeSceneInfo(1), nullptr);
  EXPECT_EQ(world.manager().GetHomeSceneInfo(1)->ResName, "HomeScene");
  EXPECT_EQ(world.manager().GetHomeSceneInfo(1)->GroupName, "hometest");
  // The tables hold no row 2, and an unknown id must give null rather than an empty row. Item 7
  // below is the same case for the item sheet, and the sprite lookup follows it.
  EXPECT_EQ(world.manager().GetHomeSceneInfo(2), nullptr);
  ASSERT_NE(world.manager().GetHomeItemInfo(2002), nullptr);
  EXPECT_EQ(world.manager().GetHomeItemInfo(2002)->TextId, 2711);
  EXPECT_EQ(world.manager().GetHomeItemInfo(2002)->IconRes, "HomeIcon_Chair");
  EXPECT_EQ(world.manager().GetHomeItemInfo(7), nullptr);
  EXPECT_NE(vh::HomeScene::CreateIconSprite(2001), nullptr);
  EXPECT_EQ(vh::HomeScene::CreateIconSprite(7), nullptr);
}

// Follows one scene through load, refused second load, show, hide and release. The steps build on
// each other: the refused load needs the first scene still current, and the final unload message
// needs the bundle already released.
TEST(HomeSceneTargetTest, LoadsInactiveShowsWithThePageAndReleasesWithItsBundle) {
  HomeWorld world(DemoHomeTables());
  vh::HomeSceneTarget target(1);
  EXPECT_EQ(target.Preload(), vh::WaitReturn::Continue);
  ASSERT_TRUE(LoadUntilReady(world, target));
  vh::HomeScene* scene = world.manager().CurrentScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(target.Scene(), scene);
  // The load leaves the scene inactive. Only the page's show call further down turns it on.
  EXPECT_FALSE(scene->gameObject()->activeSelf());
  EXPECT_EQ(scene->GroupName(), "scenes_home");
  EXPECT_FALSE(scene->BlockList().empty());
  EXPECT_EQ(world.manager().GetSceneState("scenes_home"), vh::SceneManager::SceneLoadState::Loaded);
  // The home scene carries no scene row and no scene data, and registering an actor with it yields
  // 0. Code that handles scenes in general has to cope with these nulls here.
  EXPECT_EQ(scene->SceneInfo(), nullptr);
  EXPECT_EQ(scene->SceneData(), nullptr);
  EXPECT_EQ(scene->RegisterActor(nullptr), 0);

  // A second load before the release fails and leaves the first scene and its bundle alone.
  vh::HomeSceneTarget twice(1);
  twice.Preload();
  ASSERT_TRUE(LoadUntilReady(world, twice));
  // Postload answers Continue for the refused load too, so a true result from LoadUntilReady means
  // the wait is over, not that a scene exists. The log and the null Scene() tell the two apart.
  EXPECT_TRUE(world.log().Contains("home scene already load: scenes_home"));
  EXPECT_EQ(twice.Scene(), nullptr);
  // This target never got a scene, so its release must not unload the bundle that the first target
  // still uses.
  twice.Release();
  EXPECT_EQ(world.manager().CurrentScene(), scene);
  EXPECT_EQ(world.manager().GetSceneState("scenes_home"), vh::SceneManager::SceneLoadState::Loaded);

  vh::HomeWindow* page = NewPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(world.manager().HomeWindow(), page);
  // Showing the page activates the scene and leaves the manager with a maximum count above zero.
  // Hiding it only deactivates the scene, which stays loaded for the next show.
  page->OnMainWinItemShow();
  EXPECT_TRUE(scene->gameObject()->activeSelf());
  EXPECT_GT(world.manager().CurrMaxCount(), 0);
  page->OnMainWinItemHide();
  EXPECT_FALSE(scene->gameObject()->activeSelf());
  EXPECT_EQ(page->HintButton(), nullptr);
  EXPECT_EQ(page->SetupButton(), nullptr);
  EXPECT_TRUE(page->GetItemMap().empty());

  target.Release();
  // The game runs two frames after the release before the manager is asked for the scene and the
  // bundle state.
  world.selection().game().StepFrames(2);
  EXPECT_EQ(world.manager().CurrentScene(), nullptr);
  EXPECT_EQ(world.manager().GetSceneState("scenes_home"), vh::SceneManager::SceneLoadState::None);
  // The call takes the bare group name, while the log gives the prefixed one. The state None in
  // the message shows that the release had already unloaded the bundle, so the call is refused.
  // The odd spacing is part of the text being matched.
  world.manager().UnloadHomeScene("home");
  EXPECT_TRUE(world.log().Contains("failed to unload scene: scenes_home  ,state:None"));
  // Releasing the page also clears the manager's pointer to it, so no later call can reach a page
  // that is gone.
  page->ItemRelease();
  EXPECT_EQ(world.manager().HomeWindow(), nullptr);
}

// A group without a bundle must still let the load finish: Postload ends with Continue, the error
// goes to the log and no scene is set. The page and the release then have to work without a scene.
TEST(HomeSceneTargetTest, AMissingBundleEndsTheLoadWithoutAScene) {
  nlohmann::ordered_json tables = HomeWorld::DefaultTables();
  tables["Home"]["Scene"]["1"]["GroupName"] = "nowhere";
  HomeWorld world(tables);
  vh::HomeSceneTarget target(1);
  target.Preload();
  ASSERT_TRUE(LoadUntilReady(world, target));
  EXPECT_TRUE(world.log().Contains("Load scene error"));
  EXPECT_EQ(world.manager().CurrentScene(), nullptr);
  // Showing the page finds no scene and does nothing.
  vh::HomeWindow* page = NewPage();
  ASSERT_NE(page, nullptr);
  page->OnMainWinItemShow();
  target.Release();
  EXPECT_EQ(world.manager().GetSceneState("scenes_nowhere"), vh::SceneManager::SceneLoadState::None);
}

// Five places give a maximum of 3: Done, Running and Broken are active and hold an item, Deco has
// no items and Hidden is inactive. Of those three only Done counts as reached, which gives 1.
TEST(HomeSceneTest, CountersTakeActivePlacesWithItemsAndOnlyCustomOnesCount) {
  HomeWorld world;
  world.record().level = 1;
  vh::HomeBlockData* a = world.record().NewBlockData("A");
  // The value in uintVal2 decides the count: 1 is counted, the current time is not. Broken gets no
  // mark at all and isn't counted either. The marks are written before Build so that the scene
  // starts from them.
  a->NewMarkData("Done")->uintVal2 = 1;
  a->NewMarkData("Running")->uintVal2 = static_cast<std::uint32_t>(world.Now());
  Json inactive = Place("Hidden", {2001}, 5, 300);
  inactive["active"] = false;
  world.Build(Scene({Block("A", {{"RequireLevel", -1}},
                           {Place("Done", {2001}, 5, -300), Place("Running", {2002}, 5, -100), Place("Broken", {2003}, 5, 100),
                            Place("Deco", {}, 0, 200), inactive})}));
  EXPECT_EQ(world.manager().CurrMaxCount(), 3);
  EXPECT_EQ(world.manager().CurrCount(), 1);
}

// A bubble leaves the page's active count in two ways: when its time runs out, or when the scene
// ends it early. The page has to exist before the first ShowSceneDialog call.
TEST(HomeSceneTest, SpeechBubblesGoThroughThePageAndReturnToItsCache) {
  HomeWorld world;
  vh::HomeScene* scene = world.Build(Scene({}));
  vh::HomeWindow* page = NewPage();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(scene->ShowSceneDialog("hello", engine::Color::white(), nullptr, 1.0f, {}), nullptr);
  EXPECT_EQ(page->ActiveBubbleCount(), 1u);
  // Three seconds are well past the bubble's one second, which leaves time for it to close.
  world.Step(3.0);
  EXPECT_EQ(page->ActiveBubbleCount(), 0u);
  EXPECT_NE(scene->ShowSceneDialog("again", engine::Color::white(), nullptr, 5.0f, {}), nullptr);
  // This bubble was given five seconds, so a count of zero after only one second can come only
  // from the early end.
  scene->BubbleEndNow();
  world.Step(1.0);
  EXPECT_EQ(page->ActiveBubbleCount(), 0u);
}

// Taps on the background share one slot: while its tip is open another tap adds no window. The
// slot must become free again both when the tip ends by itself and when other code destroys it.
TEST(HomeTipsTest, TheBackgroundTipShowsOneAtATimeUntilItsWindowIsGone) {
  HomeWorld world;
  vh::HomeScene* scene = world.Build(Scene({}));
  engine::GameObject* background = scene->gameObject()->FindChild("Background");
  world.Tap(background);
  engine::GameObject* tip = world.Window(vh::HomeTipsWindow::kWindowName);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetComponent<vh::HomeTipsWindow>()->Text->TextId(), 1263);
  world.Tap(background);
  EXPECT_EQ(world.CountWindows(vh::HomeTipsWindow::kWindowName), 1);
  // Gone by itself after its tween: the next tap opens a new one.
  world.Step(2.0);
  EXPECT_EQ(world.CountWindows(vh::HomeTipsWindow::kWindowName), 0);
  world.Tap(background);
  EXPECT_EQ(world.CountWindows(vh::HomeTipsWindow::kWindowName), 1);
  // Destroyed by someone else: the slot reads empty.
  engine::Destroy(world.Window(vh::HomeTipsWindow::kWindowName));
  // A short step lets the destroyed window go before the next tap. The count must then be exactly
  // one: the new tip, with no trace of the old.
  world.Step(0.1);
  world.Tap(background);
  EXPECT_EQ(world.CountWindows(vh::HomeTipsWindow::kWindowName), 1);
  // The two kinds have their own slots.
  EXPECT_NE(vh::HomeTipsWindow::Show(1317, {"3"}, {0, 0, 0}), nullptr);
  // Both tips use the same window name, so the count of 2 shows that the slot is chosen by kind
  // and not by window name.
  EXPECT_EQ(world.CountWindows(vh::HomeTipsWindow::kWindowName), 2);
}

}  // namespace
