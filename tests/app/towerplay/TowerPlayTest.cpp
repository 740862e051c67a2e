// The game as it ships, headless, against the test game server's running tower event: the
// activity page's tower tile, floor 1 entered and won, and the way back through the main window
// to the reopened tower with floor 1's package, the ghost it holds, the mission's achievement
// and comment, and a fresh read of the save holding all of it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/net/GameServer.h"
#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "platform/data/JsonData.h"
#include "platform/device/Application.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/IWebTransport.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/root/Scene.h"
#include "selection/barrage/BarrageItem.h"
#include "selection/ghost/GhostGallery.h"
#include "selection/ghost/GhostManager.h"
#include "selection/selector/ActivitySelectPage.h"
#include "selection/tower/TowerListItem.h"
#include "selection/tower/TowerSceneWindow.h"
#include "shell/mainwindow/MainWindow.h"
#include "tests/support/gameserver/OnlineShippedGameTest.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::Click;

constexpr const char* kAccount = "climber";
constexpr int kTowerId = 46;
constexpr int kFloor1Id = 461;

// The open window of that name on the active or the top stack.
vh::WindowBase* OpenWindow(const std::string& name) {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  for (vh::WindowStack* stack : {windows->ActiveWindowStack(), windows->TopWindowStack()}) {
    if (!stack) continue;
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name))
        return info.mWindowInstantiate.get();
  }
  return nullptr;
}

vh::Scene* PlayedScene() {
  engine::GameObject* canvas = vh::GlobalObjects::GetSingleton()->SceneRoot.get();
  return canvas ? canvas->GetComponentInChildren<vh::Scene>() : nullptr;
}

// A flying comment of that text shows on the top stack.
bool FlyingComment(int textId) {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  vh::WindowStack* top = windows->TopWindowStack();
  if (!top) return false;
  for (vh::BarrageItem* item : top->gameObject()->GetComponentsInChildren<vh::BarrageItem>())
    if (item->Text && item->Text->TextId() == textId) return true;
  return false;
}

vh::TowerListItem* CurrentCell(vh::TowerSceneWindow& window, std::uint32_t floor) {
  for (const auto& child : window.TowerListContent->children())
    if (auto* cell = child->GetComponent<vh::TowerListItem>(); cell && cell->Index() == floor) return cell;
  return nullptr;
}

class TowerPlayTest : public vhtest::OnlineShippedGameTest {
 protected:
  TowerPlayTest() : OnlineShippedGameTest("vh_tower_play", kAccount) {}
  // Steps frames (giving the loopback server time to answer) until the condition holds.
  void StepUntilSwitched() {
    RunUntil([] { return !vh::LoadingManager::GetSingleton()->IsSwitching(); });
  }
  // Which of the tower's pages shows, for failure messages.
  std::string TowerState() const {
    auto* tower = dynamic_cast<vh::TowerSceneWindow*>(OpenWindow(vh::TowerSceneWindow::kWindowName));
    if (!tower) {
      std::string names;
      vh::WindowManager* windows = vh::WindowManager::GetSingleton();
      for (vh::WindowStack* stack : {windows->ActiveWindowStack(), windows->TopWindowStack()})
        if (stack)
          for (const auto& info : stack->Stack())
            if (info.mWindowInstantiate) names += info.mWindowInstantiate->gameObject()->name() + ", ";
      vh::PlayerData* record = vh::Myself::GetSingleton()->PlayerData();
      return "no tower window; windows: " + names + " lastSceneOpen " + std::to_string(record->lastSceneOpen) +
             " floor1 success " + std::to_string(record->GetOrNewScene("towerfloor1")->success) + " lastSceneId " +
             std::to_string(record->lastSceneId) + "\n" + LastLog();
    }
    return std::string("produce ") + (tower->ProducePage->activeSelf() ? "1" : "0") + ", failed " +
           (tower->NetFailedPage->activeSelf() ? "1" : "0") + "\n" + LastLog();
  }
  // The last lines of the game's log.
  std::string LastLog() const {
    const std::vector<std::string> lines = log.Messages();
    std::string text;
    for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
  }
  vh::TowerSceneWindow* ShownTower() {
    vh::WindowBase* window = OpenWindow(vh::TowerSceneWindow::kWindowName);
    auto* tower = dynamic_cast<vh::TowerSceneWindow*>(window);
    return tower && tower->TowerPage->activeSelf() ? tower : nullptr;
  }
};

TEST_F(TowerPlayTest, FloorOneIsClimbedFromTheActivityTileAndItsPackageGhostAndAchievementAreSaved) {
  vh::Myself* myself = vh::Myself::GetSingleton();
  vh::PlayerData* record = myself->PlayerData();
  ASSERT_NE(record, nullptr) << LastLog();
  record->stamina = 20.0f;
  vh::GhostManager* ghosts = vh::GhostManager::GetSingleton();
  ASSERT_FALSE(ghosts->CheckIsFound("9"));
  const std::int32_t foundBefore = ghosts->GetFoundGhostNum();

  // The game server answers the tower period: an event that began an hour ago.
  ASSERT_TRUE(ConnectGameServer());

  ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToMainWindow({}, false, 1, 0));
  game.StepSeconds(6.0);
  StepUntilSwitched();
  vh::MainWindow* main = vh::MainWindow::Instance();
  ASSERT_NE(main, nullptr);
  main->OnDockClick(vh::kActivityPageKey);
  game.StepSeconds(1.0);
  auto* page = main->GetCurrWindow() ? main->GetCurrWindow()->GetComponent<vh::ActivitySelectPage>() : nullptr;
  ASSERT_NE(page, nullptr) << "the activity page is docked";
  engine::GameObject* towerTile = nullptr;
  for (const auto& tile : page->ActivityNode->children())
    if (auto* item = tile->GetComponent<vh::SceneActivityItem>(); item && item->SceneId == kTowerId) towerTile = tile.get();
  ASSERT_NE(towerTile, nullptr) << "the tower has its tile";

  // The tile opens the tower: floor 1 is current and costs its stamina.
  Click(towerTile);
  vh::TowerSceneWindow* tower = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (tower = ShownTower()) != nullptr; })) << TowerState();
  vh::TowerListItem* floor1 = CurrentCell(*tower, 1);
  ASSERT_NE(floor1, nullptr);
  EXPECT_EQ(floor1->BtnStatus->TextId(), vh::TowerListItem::kEnterTextId);
  const std::uint32_t goldBefore = record->gold;
  Click(floor1->Enter.get());
  EXPECT_FLOAT_EQ(record->stamina, 17.0f) << "floor 1's 3 stamina";
  game.StepSeconds(8.0);
  StepUntilSwitched();
  ASSERT_NE(PlayedScene(), nullptr);
  EXPECT_EQ(PlayedScene()->SceneInfo()->SceneId, kFloor1Id);

  // Three of its four actors win its mission: the achievement's toast and the comment show.
  vh::Scene* scene = PlayedScene();
  std::vector<engine::Ref<vh::Actor>> keys(scene->KeyActorList().begin(), scene->KeyActorList().end());
  ASSERT_GE(keys.size(), 3u);
  bool toast = false, comment = false;
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(keys[i]);
    Click(keys[i]->ClickArea->gameObject());
    for (int frame = 0; frame < 90; ++frame) {
      game.Step();
      toast = toast || OpenWindow("AchievementShowWindow") != nullptr;
      comment = comment || FlyingComment(7321);
    }
  }
  RunUntil([&] {
    toast = toast || OpenWindow("AchievementShowWindow") != nullptr;
    comment = comment || FlyingComment(7321);
    return toast && comment;
  }, 10.0);
  EXPECT_TRUE(toast) << "the first mission's achievement";
  EXPECT_TRUE(comment) << "the first mission's flying comment";

  // Back through the main window, which reopens the tower: floor 2 is current.
  ASSERT_TRUE(RunUntil([&] { return PlayedScene() == nullptr; }, 30.0)) << LastLog();
  ASSERT_TRUE(RunUntil([&] { return (tower = ShownTower()) != nullptr; }, 30.0)) << TowerState();
  EXPECT_EQ(record->GetScene("towermode")->enter, 2u);
  vh::TowerListItem* floor2 = CurrentCell(*tower, 2);
  ASSERT_NE(floor2, nullptr);
  EXPECT_EQ(floor2->BtnStatus->TextId(), vh::TowerListItem::kEnterTextId);

  // Floor 1's package, popup by popup: the gold stays until closed, then the ghost is found.
  vh::WindowBase* gold = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (gold = OpenWindow("CommonAwardWindow")) != nullptr; }, 5.0));
  game.StepSeconds(3.0);
  EXPECT_EQ(OpenWindow("CommonAwardWindow"), gold) << "the floor's popups do not close by themselves";
  EXPECT_EQ(OpenWindow("GhostUnlockWindow"), nullptr) << "one popup at a time";
  EXPECT_EQ(record->gold, goldBefore + 200) << "the floor's 200 gold, booked as its popup opened";
  gold->OnBackClick();
  vh::WindowBase* found = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (found = OpenWindow("GhostUnlockWindow")) != nullptr; }, 5.0));
  EXPECT_TRUE(ghosts->CheckIsFound("9"));
  found->OnBackClick();
  game.StepSeconds(2.0);

  engine::GameObject* galleryObject = vh::WindowManager::GetSingleton()->ActiveWindowStack()->CreateWindow(
      vh::GhostGallery::kWindowName, vh::GhostGallery::kUIGroup, vh::WindowParams{});
  ASSERT_NE(galleryObject, nullptr);
  game.StepFrames(3);
  auto* gallery = galleryObject->GetComponent<vh::GhostGallery>();
  EXPECT_EQ(gallery->CollectProgress->text(), std::to_string(foundBefore + 1) + "/9");

  // The save cycle wrote it all; a fresh read of the file holds the same.
  game.StepFrames(3);
  vh::Player again;
  again.Initial(myself->UserId);
  ASSERT_EQ(again.LoadPlayerData(), vh::PlayerLoadResult::Loaded);
  vh::PlayerData* saved = again.PlayerData();
  ASSERT_NE(saved->GetScene("towermode"), nullptr);
  EXPECT_EQ(saved->GetScene("towermode")->enter, 2u);
  EXPECT_NE(saved->GetScene("towermode")->lastFinishTime, 0);
  EXPECT_EQ(saved->GetScene("towermode")->success, 0u) << "no package left waiting";
  ASSERT_NE(saved->GetScene("towerfloor1"), nullptr);
  EXPECT_EQ(saved->GetScene("towerfloor1")->enter, 2u) << "entered by the tower, counted by the scene";
  EXPECT_EQ(saved->GetScene("towerfloor1")->success, 1u);
  EXPECT_EQ(saved->gold, record->gold);
  EXPECT_GT(saved->ghostData.at("9"), 100);
  const engine::JsonData* achievements = again.AchievementData();
  ASSERT_NE(achievements, nullptr);
  const engine::JsonData* played = achievements->Find("AchievementPlayRecord");
  ASSERT_NE(played, nullptr) << achievements->ToJson();
  EXPECT_NE(played->Find("1"), nullptr) << "the mission's achievement is recorded";
}

}  // namespace
