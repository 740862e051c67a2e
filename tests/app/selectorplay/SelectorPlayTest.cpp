#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/StartScene.h"
#include "core/startup/GlobalObjects.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/loop/Time.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/PointerEventData.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/root/Scene.h"
#include "selection/entry/SceneWindow.h"
#include "selection/selector/SelectItem.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

namespace fs = std::filesystem;

void Click(engine::GameObject* object) {
  ASSERT_NE(object, nullptr);
  engine::PointerEventData tap;
  auto* binding = vh::DynamicEventGameObject::Get(object);
  binding->OnPointerDown(tap);
  binding->OnPointerUp(tap);
  binding->OnPointerClick(tap);
}

engine::GameObject* ActiveWindow(const std::string& name) {
  vh::WindowStack* stack = vh::WindowManager::GetSingleton()->ActiveWindowStack();
  for (const auto& info : stack->Stack())
    if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name))
      return info.mWindowInstantiate->gameObject();
  return nullptr;
}

// The game as it ships, played from the main window's selector page.
class SelectorPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Device::Current().Reset();
    mRoot = fs::temp_directory_path() / ("vh_selector_play_" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
    fs::create_directories(mRoot / "data");
    fs::copy(VH_STREAMING_ASSETS, mRoot / "streaming", fs::copy_options::recursive);
    engine::Application::SetPersistentDataPath((mRoot / "data").string());
    engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
    vh::IStartupServices::Register(&mServices);
    ASSERT_TRUE(vh::app::LoadStartScene(VH_START_SCENE));
    mInput.TapObject(1200, "GlobalObjects(Clone)/UIRoot/WindowRoot/WindowStack4/GlobalOpeningWindow(Clone)/Buttons/Guest");
    while (engine::Time::frameCount() < 1600) game.Step();
  }
  void TearDown() override {
    vh::IStartupServices::Register(nullptr);
    std::error_code error;
    fs::remove_all(mRoot, error);
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  fs::path mRoot;

 private:
  engine::InputDriver mInput;
  vh::ShellStartupServices mServices;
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
