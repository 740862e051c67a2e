#include "tests/ui/servicewindows/ServiceWindowFixture.h"

#include <filesystem>

#include "platform/assets/BundleWriter.h"
#include "platform/builtins/AnimRegistration.h"
#include "platform/builtins/AudioRegistration.h"
#include "platform/builtins/TweenRegistration.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/io/Files.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiRegistration.h"
#include "ui/effects/EffectsRegistration.h"
#include "ui/input/DragThreshold.h"
#include "ui/input/InputRegistration.h"
#include "ui/screen/ScreenRegistration.h"
#include "ui/screen/UIUtility.h"
#include "ui/servicewindows/ServiceWindowsRegistration.h"
#include "ui/sound/SoundRegistration.h"
#include "ui/text/TextRegistration.h"
#include "ui/windows/WindowRegistration.h"

namespace vhtest {

namespace fs = std::filesystem;

ServiceWindowFixture::ServiceWindowFixture() {
  fs::create_directories(world.folder() / "streaming");
  engine::Application::SetStreamingAssetsPath((world.folder() / "streaming").string());
  engine::Input::Reset();
  engine::Screen::SetProfile(engine::DeviceProfile{});
  vh::DragThreshold::ResetCache();

  engine::Registry& registry = engine::Registry::Default();
  engine::RegisterUiComponents(registry);
  engine::RegisterTweenComponents(registry);
  engine::RegisterAnimComponents(registry);
  engine::RegisterAudioComponents(registry);
  vh::RegisterUiScreenComponents(registry);
  vh::RegisterUiEffectsComponents(registry);
  vh::RegisterUiSoundComponents(registry);
  vh::RegisterUiInputComponents(registry);
  vh::RegisterUiTextComponents(registry);
  vh::RegisterUiWindowComponents(registry);
  vh::RegisterUiServiceWindowsComponents(registry);
  WriteContentBundle("ui_global", {"LogWindow", "YesNoMsgBox"});
  WriteContentBundle("ui_backenddownload", {"BackendDownloadResWindow", "StartBackendDownloadWindow"});

  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  static_cast<engine::RectTransform*>(canvas->transform())->SetRootSize({1080, 1920});
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  resources = world.root->AddComponent<vh::ResourceManager>();
  resources->Initial();
  windows = world.root->AddComponent<vh::WindowManager>();
  auto root = [canvas](const char* name) {
    auto* rect = static_cast<engine::RectTransform*>(engine::GameObject::CreateUI(name, canvas)->transform());
    vh::UIUtility::SetFullRectTransform(rect);
    return rect;
  };
  windows->BottomWindowRoot = root("BottomRoot");
  windows->WindowRoot = root("WindowRoot");
  windows->TopWindowRoot = root("TopRoot");
  windows->Initial();
  active = windows->CreateWindowStack(true);
  world.game.Step();
}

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
  driver.TapObject(engine::Time::frameCount() + 1, static_cast<engine::RectTransform*>(target->transform()));
  world.game.StepFrames(3);
}

void ServiceWindowFixture::TapAt(engine::Vector2 screen) {
  world.game.Step();
  driver.Tap(engine::Time::frameCount() + 1, screen);
  world.game.StepFrames(3);
}

void ServiceWindowFixture::BackKey() {
  driver.BackKey(engine::Time::frameCount() + 1);
  world.game.StepFrames(2);
}

}  // namespace vhtest
