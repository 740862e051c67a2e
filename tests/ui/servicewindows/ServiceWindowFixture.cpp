/*
 * Builds the world the service window tests run in and turns simple requests into timed input. The
 * constructor resets shared engine state, registers components, writes the window templates into
 * bundles, then starts the window layer and its first stack. The tap and key helpers schedule
 * input for the coming frame and step the game far enough for it to be handled.
 */
#include "tests/ui/servicewindows/ServiceWindowFixture.h"

#include <filesystem>

#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/io/Files.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Input.h"
#include "tests/support/ui/WindowLayer.h"
#include "ui/input/DragThreshold.h"
#include "ui/screen/UIUtility.h"
#include "ui/servicewindows/ServiceWindowsRegistration.h"

namespace vhtest {

namespace fs = std::filesystem;

ServiceWindowFixture::ServiceWindowFixture() {
  // The bundles are written into this folder, so it must exist and be set as the streaming path
  // before the window layer starts. Input, screen profile and drag threshold are static state that
  // an earlier test may have changed.
  fs::create_directories(world.folder() / "streaming");
  engine::Application::SetStreamingAssetsPath((world.folder() / "streaming").string());
  engine::Input::Reset();
  engine::Screen::SetProfile(engine::DeviceProfile{});
  vh::DragThreshold::ResetCache();

  engine::Registry& registry = engine::Registry::Default();
  RegisterWindowLayer(registry);
  vh::RegisterUiServiceWindowsComponents(registry);
  WriteContentBundle("ui_global", {"LogWindow", "YesNoMsgBox"});
  WriteContentBundle("ui_backenddownload", {"BackendDownloadResWindow", "StartBackendDownloadWindow"});

  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  static_cast<engine::RectTransform*>(canvas->transform())->SetRootSize({1080, 1920});
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  WindowLayer layer = StartWindowLayer(world.root, canvas);
  resources = layer.resources;
  windows = layer.windows;
  active = windows->CreateWindowStack(true);
  world.game.Step();
}

// Packs the templates of one group into a bundle file named after the group. A missing or rejected
// template ends the function before Write, so no partial bundle is left.
void ServiceWindowFixture::WriteContentBundle(const std::string& group, const std::vector<std::string>& names) {
  engine::BundleWriter writer;
  for (const std::string& name : names) {
    std::optional<std::string> text = engine::files::ReadAll(fs::path(VH_CONTENT_DIR) / group / (name + ".template.json"));
    ASSERT_TRUE(text) << group << "/" << name;
    ASSERT_TRUE(writer.Add(name, engine::AssetType::Template, *text));
  }
  ASSERT_TRUE(writer.Write((world.folder() / "streaming" / group).string()));
}

void ServiceWindowFixture::Tap(engine::Component* target) {
  ASSERT_NE(target, nullptr);
  // A window opened since the last frame is hit only once the frame's layout saw it.
  world.game.Step();
  // The tap is scheduled for the frame after the current one, because that is the next frame to
  // run; the three steps then play it out. Scheduling comes first, since input for a frame already
  // past would be late.
  driver.TapObject(engine::Time::frameCount() + 1, static_cast<engine::RectTransform*>(target->transform()));
  world.game.StepFrames(3);
}

void ServiceWindowFixture::TapAt(engine::Vector2 screen) {
  world.game.Step();
  driver.Tap(engine::Time::frameCount() + 1, screen);
  world.game.StepFrames(3);
}

// A key has no position to hit, so no layout step is needed before it.
void ServiceWindowFixture::BackKey() {
  driver.BackKey(engine::Time::frameCount() + 1);
  world.game.StepFrames(2);
}

}  // namespace vhtest
