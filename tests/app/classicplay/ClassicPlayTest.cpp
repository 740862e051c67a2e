#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/StartScene.h"
#include "core/events/GameFollow.h"
#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/loop/Time.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/Text.h"
#include "scene/actor/Actor.h"
#include "scene/hud/SceneSpriteIconItem.h"
#include "scene/hud/SceneSpriteListWindow.h"
#include "scene/root/Scene.h"
#include "shell/mainwindow/MainWindow.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerSaveFile.h"
#include "player/myself/Myself.h"
#include "shell/platform/ShellStartupServices.h"
#include "ui/windows/WindowManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/ui/Tap.h"
#include "tests/support/scene/RecordingFollow.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kScript = VH_TEST_DATA "/classic_meadow_play.json";
// Frames of the script's steps this test looks between.
constexpr int kDecoyTapFrame = 2260;
constexpr int kIconTapFrame = 2320;
constexpr int kLastTapFrame = 3120;

const std::vector<std::string> kMeadowKeys{"Rabbit", "Mushroom", "Frog",      "Snail", "Butterfly",
                                           "Ladybug", "Hedgehog", "Sunflower", "Bee",   "Fox"};

// The game as it ships (start scene, built bundles) playing the scripted input file.
class ClassicPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Device::Current().Reset();
    mRoot = fs::temp_directory_path() / ("vh_classic_play_" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
    fs::create_directories(mRoot / "data");
    fs::copy(VH_STREAMING_ASSETS, mRoot / "streaming", fs::copy_options::recursive);
    engine::Application::SetPersistentDataPath((mRoot / "data").string());
    engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
  }
  void TearDown() override {
    vh::IStartupServices::Register(nullptr);
    std::error_code error;
    fs::remove_all(mRoot, error);
  }

  void Boot(bool scripted) {
    if (scripted) {
      ASSERT_TRUE(mInput.LoadFile(kScript));
    }
    vh::IStartupServices::Register(&mServices);
    ASSERT_TRUE(vh::app::LoadStartScene(VH_START_SCENE));
    vh::GameFollow::GetSingleton()->RegisterFollow(follow);
  }

  // Past the opening's login as a guest, with the offline player loaded.
  void BootAsGuest() {
    Boot(false);
    mInput.TapObject(1200, "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/GlobalOpeningWindow(Clone)/Buttons/Guest");
    StepToFrame(1600);
  }

  void StepToFrame(int frame) {
    while (engine::Time::frameCount() < frame) game.Step();
  }

  // A tap on an actor's tap area, as the input module delivers it.
  static void TapArea(vh::Actor* actor) { vhtest::Click(actor->ClickArea->gameObject()); }

  vh::Scene* PlayedScene() const {
    engine::GameObject* canvas = vh::GlobalObjects::GetSingleton()->SceneRoot.get();
    return canvas ? canvas->GetComponentInChildren<vh::Scene>() : nullptr;
  }
  vh::SceneSpriteListWindow* Hud() const {
    vh::Scene* scene = PlayedScene();
    return scene ? dynamic_cast<vh::SceneSpriteListWindow*>(scene->SceneUI()) : nullptr;
  }
  std::string HudText() const {
    vh::SceneSpriteListWindow* hud = Hud();
    engine::GameObject* text = hud ? engine::InputDriver::FindByPath(
                                         "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/SceneSpriteListWindow(Clone)/Box/Text")
                                   : nullptr;
    auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
    return label ? label->text() : "";
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  std::shared_ptr<vhtest::RecordingFollow> follow = std::make_shared<vhtest::RecordingFollow>();
  fs::path mRoot;

 private:
  engine::InputDriver mInput;
  vh::ShellStartupServices mServices;
};

TEST_F(ClassicPlayTest, TheScriptFindsEveryFigureOfTheMeadowAndComesBackWithTheParkUnlocked) {
  Boot(true);
  StepToFrame(kDecoyTapFrame + 30);
  vh::Scene* scene = PlayedScene();
  ASSERT_NE(scene, nullptr) << ::testing::PrintToString(log.Messages());
  EXPECT_EQ(scene->SceneInfo()->SceneId, 1);
  ASSERT_EQ(scene->KeyActorList().size(), kMeadowKeys.size());
  EXPECT_EQ(follow->Count("find:"), 0) << "the tap on the rock found something";

  StepToFrame(kIconTapFrame + 40);
  // The text box breaks a long line at a space.
  EXPECT_EQ(HudText(), "Ribbit. The river\nis cold today.");

  StepToFrame(kLastTapFrame + 50);
  ASSERT_NE(Hud(), nullptr);
  for (const std::string& name : kMeadowKeys) {
    SCOPED_TRACE(name);
    EXPECT_EQ(follow->Count("find:1:" + name), 1);
    engine::GameObject* icon = Hud()->GetItemMap()[name].get();
    auto* item = icon ? icon->GetComponent<vh::SceneSpriteIconItem>() : nullptr;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Found->activeSelf());
    EXPECT_FALSE(item->Normal->activeSelf());
  }

  StepToFrame(kLastTapFrame + 900);
  EXPECT_EQ(follow->Count("mission:1"), 1) << ::testing::PrintToString(follow->lines);
  // The offline player the opening loaded holds the visit.
  vh::PlayerData* data = vh::Myself::GetSingleton()->PlayerData();
  ASSERT_NE(data, nullptr);
  vh::SceneData* record = data->GetScene("meadow");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->success, 1u);
  EXPECT_EQ(record->GetFoundKeyCount(), 10);
  // First completion: ten finds of this visit at 10 experience each, the 100 of level 1.
  EXPECT_EQ(data->level, 2u);
  EXPECT_EQ(data->exp, 0u);

  EXPECT_EQ(PlayedScene(), nullptr);
  EXPECT_FALSE(vh::LoadingManager::GetSingleton()->IsSwitching());
  vh::MainWindow* main = vh::MainWindow::Instance();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->SceneId(), 2);
  EXPECT_TRUE(main->UseUnlock());
  // A button per live scene row: the three classic scenes and the selector's other roads.
  ASSERT_EQ(main->SceneButtons().size(), 9u);
  EXPECT_TRUE(main->SceneButtons().at(2)->ShowsUnlock());
  EXPECT_FALSE(main->SceneButtons().at(1)->ShowsUnlock());
  EXPECT_EQ(follow->lines.back(), "leave:1:" + follow->lines.back().substr(8));

  // The park's button plays the park.
  vhtest::Click(main->SceneButtons().at(2)->gameObject());
  game.StepSeconds(8.0);
  ASSERT_NE(PlayedScene(), nullptr);
  EXPECT_EQ(PlayedScene()->SceneInfo()->SceneId, 2);
  EXPECT_EQ(PlayedScene()->KeyActorList().size(), 12u);
  EXPECT_EQ(follow->lines.back(), "enter:2");
}

// The player record as the save file holds it; null when nothing reads.
nlohmann::json SavedRecord() {
  std::string saved;
  const vh::PlayerSaveFile* file = vh::Myself::GetSingleton()->SaveFile();
  if (!file || file->Read([&saved](std::string&& text, std::string&) {
                      saved = std::move(text);
                      return true;
                    }).outcome != vh::PlayerSaveFile::Outcome::Read)
    return nullptr;
  const nlohmann::json root = nlohmann::json::parse(saved, nullptr, false);
  if (root.is_discarded() || !root.contains("PlayerData")) return nullptr;
  const nlohmann::json record = nlohmann::json::parse(root["PlayerData"].get<std::string>(), nullptr, false);
  return record.is_discarded() ? nullptr : record;
}

// The completing find marks the record at once, the experience comes after the end interlude:
// the save file never holds the one without the other, and one save writes both.
TEST_F(ClassicPlayTest, TheMeadowsCompletionReachesTheSaveFileOnlyWithItsExperience) {
  Boot(true);
  StepToFrame(kLastTapFrame - 10);
  log.Clear();
  StepToFrame(kLastTapFrame + 10);
  vh::SceneData* live = vh::Myself::GetSingleton()->PlayerData()->GetScene("meadow");
  ASSERT_NE(live, nullptr);
  ASSERT_EQ(live->success, 1u);
  EXPECT_EQ(log.Count("Save player data:"), 0);
  const nlohmann::json held = SavedRecord();
  ASSERT_TRUE(held.is_object());
  EXPECT_EQ(held["sceneDataMap"]["meadow"].value("success", 0), 0) << held["sceneDataMap"].dump();
  EXPECT_EQ(held["level"], 1);

  StepToFrame(kLastTapFrame + 900);
  EXPECT_EQ(vh::Myself::GetSingleton()->PlayerData()->level, 2u);
  const nlohmann::json saved = SavedRecord();
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["sceneDataMap"]["meadow"]["success"], 1);
  EXPECT_EQ(saved["sceneDataMap"]["meadow"]["keyState"].size(), kMeadowKeys.size());
  EXPECT_EQ(saved["level"], 2);
}

struct SceneCase {
  int sceneId;
  std::size_t keyActors;
};

// Every classic scene loads from its bundle without an error, its row counts its key actors,
// and each key actor has its icon in the HUD's list.
TEST_F(ClassicPlayTest, EachClassicSceneLoadsWithItsKeyActorsListedInItsHud) {
  BootAsGuest();
  for (const SceneCase& c : {SceneCase{1, 10}, SceneCase{2, 12}, SceneCase{3, 14}}) {
    SCOPED_TRACE(c.sceneId);
    log.Clear();
    ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToScene(c.sceneId));
    game.StepSeconds(15.0);
    vh::Scene* scene = PlayedScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneInfo()->SceneId, c.sceneId);
    EXPECT_EQ(std::stoul(scene->SceneInfo()->TotalStar), c.keyActors);
    EXPECT_EQ(scene->KeyActorList().size(), c.keyActors);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Hud()->GetItemMap().size(), c.keyActors);
    for (const auto& [name, icon] : Hud()->GetItemMap()) {
      auto* item = icon ? icon->GetComponent<vh::SceneSpriteIconItem>() : nullptr;
      ASSERT_NE(item, nullptr) << name;
      EXPECT_TRUE(item->ActorIcon) << name;
    }
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << ::testing::PrintToString(log.Messages());
  }
}

// The park hides its ball until the dog is found and opens its tip while nothing is found; the
// bedroom's window moon steps through its phases on each tap.
TEST_F(ClassicPlayTest, TheParkAndTheBedroomPlayTheirEventShownActorTipAndProp) {
  BootAsGuest();
  ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToScene(2));
  game.StepSeconds(6.0);
  vh::Scene* park = PlayedScene();
  ASSERT_NE(park, nullptr);
  auto actor = [](vh::Scene* scene, const std::string& name) {
    engine::GameObject* object = scene->ActorsNode->FindChild(name);
    return object ? object->GetComponent<vh::Actor>() : nullptr;
  };
  vh::Actor* ball = actor(park, "SoccerBall");
  vh::Actor* dog = actor(park, "Dog");
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(dog, nullptr);
  EXPECT_FALSE(ball->Show());
  const auto& stack = vh::WindowManager::GetSingleton()->ActiveWindowStack()->Stack();
  EXPECT_EQ(stack.back().mWindowName, "NewbieWindow");
  TapArea(dog);
  game.StepSeconds(2.0);  // past the dog's found effect
  EXPECT_TRUE(ball->Show());

  ASSERT_TRUE(vh::LoadingManager::GetSingleton()->SwitchToScene(3));
  game.StepSeconds(6.0);
  vh::Scene* bedroom = PlayedScene();
  ASSERT_NE(bedroom, nullptr);
  vh::Actor* moon = actor(bedroom, "MoonWindow");
  ASSERT_NE(moon, nullptr);
  std::vector<int> phases;
  for (int tap = 0; tap < 6; ++tap) {
    TapArea(moon);
    game.Step();
    phases.push_back(moon->sequenceIndex());
  }
  EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 0, 1}));
}

}  // namespace
