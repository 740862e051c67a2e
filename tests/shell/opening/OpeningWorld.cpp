/*
 * Sets up the canvas, window layer and bundles that start-up window tests run on, and offers
 * helpers to configure, inspect and tap them. Template files are packed into a temporary streaming
 * folder that the application is pointed at, so windows load from real content. Taps and window
 * creation advance no frame by themselves; the test steps the game to let their effects happen.
 */
#include "tests/shell/opening/OpeningWorld.h"

#include <filesystem>

#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEventData.h"
#include "shell/opening/OpeningRegistration.h"
#include "tests/support/ui/WindowLayer.h"

namespace vhtest {
namespace fs = std::filesystem;

OpeningWorld::OpeningWorld() {
  const fs::path streaming = net.folder() / "streaming";
  fs::create_directories(streaming);
  engine::Application::SetStreamingAssetsPath(streaming.string());
  // The opener captures this world, so the destructor must clear it, or a later URL would be
  // pushed into a dead object.
  engine::Application::SetUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
  engine::Registry& registry = engine::Registry::Default();
  // Component types are registered before a template that names them is instantiated.
  RegisterWindowLayer(registry);
  vh::RegisterOpeningComponents(registry);
  WriteContentBundle("global", {"UpdateWindow", "MsgBox", "MsgTextBox", "YesNoMsgBox"});
  WriteContentBundle("newversiontips", {"NewVersionTipsWindow"});

  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  config = net.root->AddComponent<vh::ConfigManager>();
  WindowLayer layer = StartWindowLayer(net.root, canvas);
  windows = layer.windows;
  // Gives the tests their first active stack; Configure, ActiveWindows and TopWindow rely on the
  // pointers set just above without checking them.
  windows->CreateWindowStack(true);
  net.game.Step();
}

OpeningWorld::~OpeningWorld() { engine::Application::SetUrlOpener(nullptr); }

void OpeningWorld::WriteContentBundle(const std::string& uiGroup, const std::vector<std::string>& names) {
  engine::BundleWriter writer;
  for (const std::string& name : names) {
    std::optional<std::string> text = engine::files::ReadAll(fs::path(VH_CONTENT_DIR) / ("ui_" + uiGroup) / (name + ".template.json"));
    // A fatal assertion leaves only this function: the constructor carries on, but without this
    // group's bundle. For "global" and "MsgBox" the source is ui_global/MsgBox.template.json and
    // the bundle is streaming/ui_global.
    ASSERT_TRUE(text.has_value()) << uiGroup << "/" << name;
    ASSERT_TRUE(writer.Add(name, engine::AssetType::Template, *text));
  }
  ASSERT_TRUE(writer.Write((net.folder() / "streaming" / ("ui_" + uiGroup)).string()));
}

void OpeningWorld::Configure(const std::string& elements) {
  ASSERT_TRUE(config->LoadXml("<?xml version=\"1.0\" encoding=\"utf-8\"?><Config>" + elements + "</Config>"));
}

std::vector<std::string> OpeningWorld::ActiveWindows() const {
  std::vector<std::string> names;
  for (const auto& info : windows->ActiveWindowStack()->Stack()) names.push_back(info.mWindowName);
  return names;
}

void OpeningWorld::Tap(vh::DynamicEventGameObject* target) {
  ASSERT_NE(target, nullptr);
  engine::PointerEventData tap;
  // Sends the whole press in the order down, up, click, so handlers bound to any of the three are
  // reached.
  target->OnPointerDown(tap);
  target->OnPointerUp(tap);
  target->OnPointerClick(tap);
}

}  // namespace vhtest
