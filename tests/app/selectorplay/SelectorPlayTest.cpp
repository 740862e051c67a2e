#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/StartScene.h"
#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/loop/Time.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "player/myself/Myself.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/root/Scene.h"
#include "selection/entry/SceneWindow.h"
#include "selection/result/MoonAwardWindow.h"
#include "selection/selector/SelectItem.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedGameTest.h"
#include "tests/support/TestGame.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::Click;

namespace fs = std::filesystem;

engine::GameObject* ActiveWindow(const std::string& name) {
  vh::WindowStack* stack = vh::WindowManager::GetSingleton()->ActiveWindowStack();
  for (const auto& info : stack->Stack())
    if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name))
      return info.mWindowInstantiate->gameObject();
  return nullptr;
}

// The game as it ships, played from the main window's selector page.
class SelectorPlayTest : public vhtest::ShippedGameTest {
 protected:
  SelectorPlayTest() : ShippedGameTest("vh_selector_play") {}
};

TEST_F(SelectorPlayTest, TheCentredClassicTileOpensItsEntryWindowWhoseStartPaysAndPlaysTheScene) {
  vh::PlayerData* record = vh::Myself::GetSingleton()->PlayerData();
  ASSERT_NE(record, nullptr) << ::testing::PrintToString(log.Messages());
  record->stamina = 20.0f;
  ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToMainWindow({}, false, 1, 0));
  game.StepSeconds(6.0);
  vh::MainWindow* main = vh::MainWindow::Instance();
  ASSERT_NE(main, nullptr);
  auto* page = main->GetCurrWindow() ? main->GetCurrWindow()->GetComponent<vh::SelectItem>() : nullptr;
  ASSERT_NE(page, nullptr) << "the main window starts on its selector page";
  EXPECT_EQ(page->CurrentItemId(), 1);

  Click(page->Tiles().front()->gameObject());
  engine::GameObject* entry = ActiveWindow(vh::SceneWindow::kWindowName);
  ASSERT_NE(entry, nullptr);
  const float before = record->stamina;
  const int cost = vh::SceneManager::GetSingleton()->GetSceneInfo(1)->Stamina;
  game.StepSeconds(1.1);
  // The main window's switch ends once the home scene beside it has loaded.
  for (int frame = 0; frame < 600 && vh::LoadingManager::GetSingleton()->IsSwitching(); ++frame) game.Step();
  engine::GameObject* panel = entry->FindChild("Panel");
  engine::GameObject* node = panel ? panel->FindChild("NormalNode") : nullptr;
  Click(node ? node->FindChild("Start") : nullptr);
  EXPECT_FLOAT_EQ(record->stamina, before - static_cast<float>(cost));
  game.StepSeconds(8.0);
  engine::GameObject* canvas = vh::GlobalObjects::GetSingleton()->SceneRoot.get();
  vh::Scene* scene = canvas ? canvas->GetComponentInChildren<vh::Scene>() : nullptr;
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->SceneInfo()->SceneId, 1);
}

}  // namespace

namespace {

// Steps until the loading switch has ended, at most the given seconds of the simulated clock.
void StepUntilSwitched(vhtest::TestGame& game, double seconds = 20.0) {
  for (double waited = 0; waited < seconds && vh::LoadingManager::GetSingleton()->IsSwitching(); waited += 0.5)
    game.StepSeconds(0.5);
}

// One visit from the selector page: a tap on the scene's tile (centred first when it is not the
// centred one), its entry window's start after 1 s, the scene loaded; answers the stamina the
// start took.
float Enter(vhtest::TestGame& game, vh::SelectItem& page, int sceneId) {
  vh::PlayerData* record = vh::Myself::GetSingleton()->PlayerData();
  vh::SceneSelectorItem* tile = nullptr;
  for (vh::SceneSelectorItem* each : page.Tiles())
    if (each->SceneId() == sceneId) tile = each;
  EXPECT_NE(tile, nullptr);
  if (!tile) return 0;
  StepUntilSwitched(game);
  const bool centred = page.CurrentItemId() == sceneId;
  Click(tile->gameObject());
  if (!centred) game.StepSeconds(1.2);
  engine::GameObject* entry = ActiveWindow(vh::SceneWindow::kWindowName);
  EXPECT_NE(entry, nullptr);
  if (!entry) return 0;
  game.StepSeconds(1.1);
  const float before = record->stamina;
  engine::GameObject* panel = entry->FindChild("Panel");
  engine::GameObject* node = panel ? panel->FindChild("NormalNode") : nullptr;
  Click(node ? node->FindChild("Start") : nullptr);
  const float paid = before - record->stamina;
  game.StepSeconds(8.0);
  StepUntilSwitched(game);
  return paid;
}

vh::Scene* PlayedScene() {
  engine::GameObject* canvas = vh::GlobalObjects::GetSingleton()->SceneRoot.get();
  return canvas ? canvas->GetComponentInChildren<vh::Scene>() : nullptr;
}

// Taps the tap areas of up to count key actors not found yet, as the input module delivers them.
void FindKeyActors(vhtest::TestGame& game, std::size_t count) {
  vh::Scene* scene = PlayedScene();
  ASSERT_NE(scene, nullptr);
  std::vector<engine::Ref<vh::Actor>> open;
  for (const auto& actor : scene->KeyActorList())
    if (actor && !scene->SceneData()->GetKey(actor->ActorName()).beFound) open.push_back(actor);
  ASSERT_GE(open.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    vh::Actor* actor = open[i].get();
    ASSERT_NE(actor, nullptr);
    Click(actor->ClickArea->gameObject());
    game.StepSeconds(1.5);
  }
}

// The selector page when it is the page the main window shows.
vh::SelectItem* ShownSelectorPage() {
  vh::MainWindow* main = vh::MainWindow::Instance();
  engine::GameObject* shown = main ? main->GetCurrWindow() : nullptr;
  return shown ? shown->GetComponent<vh::SelectItem>() : nullptr;
}

// The selector page after the player docks it, as a tap on its dock button does.
vh::SelectItem* DockSelectorPage(vhtest::TestGame& game) {
  vh::MainWindow* main = vh::MainWindow::Instance();
  if (!main) return nullptr;
  if (!ShownSelectorPage()) {
    main->OnDockClick(vh::kSelectorPageKey);
    game.StepSeconds(1.0);
  }
  return ShownSelectorPage();
}

}  // namespace

// From the selector page: the meadow won, then the park won by its mission on a first visit and
// fully found on a second; the moon result shows and books the formula's gold and experience,
// its exit returns to the selector, and the save read afresh holds it all.
TEST_F(SelectorPlayTest, TheMeadowThenTheParkAreWonAndFullyFoundAndTheResultIsSavedAndReadBack) {
  vh::Myself* myself = vh::Myself::GetSingleton();
  vh::PlayerData* record = myself->PlayerData();
  ASSERT_NE(record, nullptr);
  record->stamina = 20.0f;
  const std::uint32_t goldBefore = record->gold;
  ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToMainWindow({}, false, 1, 0));
  game.StepSeconds(6.0);
  vh::SelectItem* page = ShownSelectorPage();
  ASSERT_NE(page, nullptr) << "the main window starts on its selector page";

  // The meadow first: every one of its 10 wins it and unlocks the park.
  EXPECT_FLOAT_EQ(Enter(game, *page, 1), 2.0f);
  FindKeyActors(game, 10);
  game.StepSeconds(12.0);
  StepUntilSwitched(game);
  EXPECT_EQ(PlayedScene(), nullptr);
  game.StepSeconds(6.0);
  page = DockSelectorPage(game);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(record->SceneIsLock("park"), vh::PlayerData::SceneLockType::Unlock);

  // The park's first visit: 8 of its 12 win it.
  EXPECT_FLOAT_EQ(Enter(game, *page, 2), 2.0f);
  ASSERT_NE(PlayedScene(), nullptr);
  EXPECT_EQ(PlayedScene()->SceneInfo()->SceneId, 2);
  FindKeyActors(game, 8);
  game.StepSeconds(12.0);
  StepUntilSwitched(game);
  EXPECT_EQ(PlayedScene(), nullptr) << "the won mission leaves for the selector";
  vh::SceneData* park = record->GetScene("park");
  ASSERT_NE(park, nullptr);
  EXPECT_EQ(park->success, 1u);
  EXPECT_EQ(park->GetFoundKeyCount(), 8);
  game.StepSeconds(6.0);
  page = DockSelectorPage(game);
  ASSERT_NE(page, nullptr);

  // The second visit: the other 4 complete the park and its moon result opens.
  EXPECT_FLOAT_EQ(Enter(game, *page, 2), 2.0f);
  ASSERT_NE(PlayedScene(), nullptr);
  FindKeyActors(game, 4);
  game.StepSeconds(6.0);
  engine::GameObject* resultObject = ActiveWindow(vh::MoonAwardWindow::kWindowName);
  ASSERT_NE(resultObject, nullptr) << ::testing::PrintToString(log.Messages());
  auto* result = resultObject->GetComponent<vh::MoonAwardWindow>();
  // 4 finds of this visit at 100 gold and 10 experience each; no double-gold right.
  EXPECT_EQ(result->GoldText->text(), "400");
  EXPECT_EQ(result->ExpText->text(), "40");
  EXPECT_EQ(record->gold, goldBefore + 400);
  // 10 × 10 for the meadow, 8 × 10 for the park's mission, 40 now: level 1's 100, level 2's 120.
  EXPECT_EQ(record->level, 2u);
  EXPECT_EQ(record->exp, 120u);

  Click(result->ExitButton.get());
  game.StepSeconds(6.0);
  StepUntilSwitched(game);
  EXPECT_EQ(PlayedScene(), nullptr);
  ASSERT_NE(ShownSelectorPage(), nullptr) << "the exit returns to the selector page";
  EXPECT_EQ(ActiveWindow(vh::MoonAwardWindow::kWindowName), nullptr);

  // The save cycle has written the record; a fresh read of the file holds the same.
  game.StepFrames(3);
  vh::Player again;
  again.Initial(myself->UserId);
  ASSERT_EQ(again.LoadPlayerData(), vh::PlayerLoadResult::Loaded);
  vh::PlayerData* saved = again.PlayerData();
  EXPECT_EQ(saved->gold, goldBefore + 400);
  EXPECT_EQ(saved->level, 2u);
  EXPECT_EQ(saved->exp, 120u);
  EXPECT_FLOAT_EQ(saved->stamina, record->stamina);
  ASSERT_NE(saved->GetScene("park"), nullptr);
  EXPECT_EQ(saved->GetScene("park")->success, 1u);
  int found = 0;
  for (const auto& [name, key] : saved->GetScene("park")->keyState) found += key.beFound ? 1 : 0;
  EXPECT_EQ(found, 12);
}
