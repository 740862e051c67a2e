/*
 * Builds a fresh game world for each window test and removes its files afterwards. The constructor
 * resets process-wide state (paths, input, screen, drag threshold, journal), registers
 * RecordingWindow, then starts the canvas, resource manager and window manager over an empty
 * streaming folder. A test writes bundles of JSON templates into that folder, opens windows from
 * them, and reads the outcome from the shared journal or from Visible.
 */
#include "tests/ui/windows/WindowFixture.h"

#include <unistd.h>

#include <atomic>

#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/io/Files.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "tests/support/ui/WindowLayer.h"
#include "ui/input/DragThreshold.h"

namespace vhtest {

namespace fs = std::filesystem;

// One list for the whole process, shared by every RecordingWindow, so entries keep their order
// across windows. The fixture's constructor clears it, or a test would see its predecessor's
// calls.
std::vector<std::string>& RecordingWindow::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Journals the parameter count and whether the window already knows its stack, as in
// "B:OnCreated(1,unset)". Returns false, which refuses the opening, only when the first parameter
// is the string "reject"; no parameter at all is accepted.
bool RecordingWindow::OnCreated(const vh::WindowParams& param) {
  const bool stackUnset = WindowStack() == nullptr;
  Journal().push_back(Label + ":OnCreated(" + std::to_string(param.size()) + (stackUnset ? ",unset)" : ",set)"));
  const auto* first = vh::ParamAt<std::string>(param, 0);
  return !(first && *first == "reject");
}

WindowFixture::WindowFixture() {
  static std::atomic<int> counter{0};
  // The process id keeps test processes running at once apart, and the counter keeps fixtures
  // within one process apart.
  mRoot = fs::temp_directory_path() / ("vh_ui_windows_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(mRoot / "streaming");
  engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
  engine::Application::SetPersistentDataPath((mRoot / "persistent").string());
  engine::Input::Reset();
  engine::Screen::SetProfile(engine::DeviceProfile{});
  vh::DragThreshold::ResetCache();
  RecordingWindow::Journal().clear();

  engine::Registry& registry = engine::Registry::Default();
  RegisterWindowLayer(registry);
  // These field names must match the keys WindowJson writes under "fields".
  registry.Register<RecordingWindow>("RecordingWindow", {engine::Field("Label", &RecordingWindow::Label),
                                                         engine::Field("IsFullScreenWindow", &vh::WindowBase::IsFullScreenWindow),
                                                         engine::Field("IsHUD", &vh::WindowBase::IsHUD)});

  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  WindowLayer layer = StartWindowLayer(engine::GameObject::Create("Global"), canvas);
  resources = layer.resources;
  windows = layer.windows;
  active = windows->CreateWindowStack(true);
  game.Step();
}

WindowFixture::~WindowFixture() {
  engine::Input::Reset();
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::error_code error;
  fs::remove_all(mRoot, error);
}

// The label goes into the JSON unescaped, both as object name and as Label, so it must hold no
// quotes or backslashes.
std::string WindowFixture::WindowJson(const std::string& label, bool fullScreen, bool hud) {
  return R"({"name": ")" + label + R"(", "rect": {}, "components": [{"type": "RecordingWindow", "fields": {"Label": ")" +
         label + R"(", "IsFullScreenWindow": )" + (fullScreen ? "true" : "false") + R"(, "IsHUD": )" +
         (hud ? "true" : "false") + "}}]}";
}

void WindowFixture::WriteBundle(const std::string& group, const std::vector<std::pair<std::string, std::string>>& templates) {
  engine::BundleWriter writer;
  // ASSERT_TRUE returns from this function only; the caller carries on with the failure recorded.
  for (const auto& [name, json] : templates) ASSERT_TRUE(writer.Add(name, engine::AssetType::Template, json));
  ASSERT_TRUE(writer.Write((mRoot / "streaming" / group).string()));
}

std::string WindowFixture::ContentTemplate(const std::string& uiGroup, const std::string& name) {
  std::optional<std::string> text = engine::files::ReadAll(fs::path(VH_CONTENT_DIR) / ("ui_" + uiGroup) / (name + ".template.json"));
  EXPECT_TRUE(text.has_value()) << uiGroup << "/" << name;
  return text.value_or("");
}

void WindowFixture::WriteContentBundle(const std::string& uiGroup, const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> templates;
  for (const std::string& name : names) templates.emplace_back(name, ContentTemplate(uiGroup, name));
  WriteBundle("ui_" + uiGroup, templates);
}

void WindowFixture::BackKey() {
  // The press is stamped with the next frame's number, which the first Step reaches. After the
  // second, tests expect the closing calls it caused to be in the journal.
  driver.BackKey(engine::Time::frameCount() + 1);
  game.Step();
  game.Step();
}

// Lists labels in stack order. The cast requires every instantiated, active window on the stack to
// be a RecordingWindow.
std::vector<std::string> WindowFixture::Visible(vh::WindowStack* stack) const {
  std::vector<std::string> names;
  for (const auto& info : stack->Stack())
    if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->activeSelf())
      names.push_back(static_cast<RecordingWindow*>(info.mWindowInstantiate.get())->Label);
  return names;
}

}  // namespace vhtest
