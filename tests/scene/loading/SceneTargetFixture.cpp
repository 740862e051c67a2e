/*
 * Sets up the world a scene target runs in and offers the helpers the tests share. The constructor
 * registers the components, builds the window layer, the loading manager and the scene root, and
 * packs the failed-load window into a bundle. The recording components then write what they are
 * told into one journal, which the tests compare as a list of strings.
 */
#include "tests/scene/loading/SceneTargetFixture.h"

#include "platform/assets/BundleWriter.h"
#include "platform/io/Files.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "scene/data/SceneData.h"
#include "scene/loading/SceneFailedLoadWindow.h"
#include "scene/loading/SceneRegistration.h"
#include "tests/support/ui/WindowLayer.h"

namespace vhtest {

// One list serves the whole test program, created on first use. Entries from an earlier test would
// stay in it, so the fixture's constructor clears it.
std::vector<std::string>& SceneJournal() {
  static std::vector<std::string> journal;
  return journal;
}

// A missing info or record is written as none, so a null argument shows up in the comparison
// instead of crashing.
void RecordingScene::SceneInitial(std::shared_ptr<const vh::SceneInfo> info, vh::SceneData* data) {
  SceneJournal().push_back("SceneInitial " + (info ? info->SceneName() : std::string("none")) + " " +
                           (data ? data->sceneName : std::string("none")));
}

void RecordingModeLogic::ModeSceneInitial(std::shared_ptr<vh::IModeData> data) {
  SceneJournal().push_back("ModeSceneInitial " + std::to_string(data ? data->CurrentSceneId() : -1));
}

// SceneTemplate("Other", {"X"}) gives {"name": "Other", "rect": {}, "components": [{"type":
// "X"}]}. The names go in unescaped, so they must hold no quotes or backslashes.
std::string SceneTargetFixture::SceneTemplate(const std::string& name, const std::vector<std::string>& components) {
  std::string list;
  for (const std::string& type : components) list += (list.empty() ? "" : ", ") + std::string(R"({"type": ")") + type + "\"}";
  return R"({"name": ")" + name + R"(", "rect": {}, "components": [)" + list + "]}";
}

SceneTargetFixture::SceneTargetFixture() {
  SceneJournal().clear();
  engine::Registry& registry = engine::Registry::Default();
  RegisterWindowLayer(registry);
  vh::RegisterSceneComponents(registry);
  registry.Register<RecordingScene>("RecordingScene", {});
  registry.Register<RecordingModeLogic>("RecordingModeLogic", {});

  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  WindowLayer layer = StartWindowLayer(engine::GameObject::Create("Global"), canvas);
  resources = layer.resources;
  windows = layer.windows;
  windows->CreateWindowStack(true);
  loading = engine::GameObject::Create("LoadingManager")->AddComponent<vh::LoadingManager>();
  sceneRoot = engine::GameObject::CreateUI("SceneRoot", canvas);

  // The window's template is read from the content directory, so the tests meet its real layout. A
  // missing file is reported, and the set-up then goes on with an empty text.
  std::optional<std::string> window = engine::files::ReadAll(std::filesystem::path(VH_CONTENT_DIR) / "ui_scenespritelist" /
                                                             "SceneFailedLoadWindow.template.json");
  EXPECT_TRUE(window.has_value());
  engine::BundleWriter writer;
  EXPECT_TRUE(writer.Add(vh::SceneFailedLoadWindow::kWindowName, engine::AssetType::Template, window.value_or("")));
  EXPECT_TRUE(writer.Write((streaming() / "ui_scenespritelist").string()));
  game.Step();
}

// The phase is asked before the game steps, so a phase that is already done returns true without
// using a frame.
bool SceneTargetFixture::Poll(const std::function<vh::WaitReturn()>& phase, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (phase() == vh::WaitReturn::Continue) return true;
    game.Step();
  }
  return false;
}

// Without an active stack there can be no open window, and the count is 0.
int SceneTargetFixture::FailedWindows() const {
  vh::WindowStack* stack = windows->ActiveWindowStack();
  if (!stack) return 0;
  int count = 0;
  for (const auto& info : stack->Stack())
    if (dynamic_cast<vh::SceneFailedLoadWindow*>(info.mWindowInstantiate.get())) ++count;
  return count;
}

}  // namespace vhtest
