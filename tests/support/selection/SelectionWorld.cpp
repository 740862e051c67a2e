#include "tests/support/selection/SelectionWorld.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include <gtest/gtest.h>

#include "core/events/GameFollow.h"
#include "core/resources/ResourceManager.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Input.h"
#include "selection/award/AwardManager.h"
#include "selection/award/AwardRegistration.h"
#include "selection/ghost/GhostManager.h"
#include "selection/ghost/GhostRegistration.h"
#include "ui/input/DragThreshold.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

namespace fs = std::filesystem;

nlohmann::ordered_json SelectionWorld::DefaultTables() {
  nlohmann::ordered_json tables = PlayerTestWorld::DefaultTables();
  std::ifstream demoItems(fs::path(VH_CONTENT_DIR) / "tables" / "Item.json");
  const nlohmann::ordered_json demo = nlohmann::ordered_json::parse(demoItems);
  for (const auto& [id, row] : demo["Item"].items()) tables["Item"]["Item"][id] = row;
  auto entry = [](std::uint32_t id, int count) { return nlohmann::ordered_json{{"Itemid", id}, {"Count", count}}; };
  tables["Item"]["Package"] = {{"1", {entry(10000001, 100), entry(10000002, 5)}},
                               {"2", {entry(1, 1)}},
                               {"3", {entry(40001, 2), entry(2, 1)}}};
  tables["Ghost"] = {{"1", {{"TemplateId", 1}, {"NameId", "9001"}, {"Quality", 1}}},
                     {"2", {{"TemplateId", 2}, {"NameId", "9002"}, {"Quality", 1}}}};
  tables["Table"]["GhostQuality"] = {{"1", {{"Description", "9100"}}}};
  tables["Table"]["SceneGhost"] = nlohmann::ordered_json::object();
  return tables;
}

SelectionWorld::SelectionWorld(const nlohmann::ordered_json& tables) {
  static std::atomic<int> counter{0};
  mRoot = fs::temp_directory_path() / ("vh_selection_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(mRoot);
  engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
  engine::Application::SetPersistentDataPath(mRoot.string());
  engine::Input::Reset();
  engine::Screen::SetProfile(engine::DeviceProfile{});
  vh::DragThreshold::ResetCache();

  engine::Registry& registry = engine::Registry::Default();
  RegisterWindowLayer(registry);
  vh::RegisterGhostComponents(registry);
  vh::RegisterAwardComponents(registry);

  mPlayers = std::make_unique<PlayerTestWorld>(tables);
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::GameObject* global = engine::GameObject::Create("Global");
  WindowLayer layer = StartWindowLayer(global, canvas);
  // Held for the whole run, as the game procedure holds it.
  layer.resources->AssetBundleLoadHelper().LoadAssetBundle("ui_global");
  mGhosts = global->AddComponent<vh::GhostManager>();
  mGhosts->Initial();
  mAwards = global->AddComponent<vh::AwardManager>();
  mAwards->Initial();
  mPlayers->follow().RegisterFollow(static_cast<vh::IFollow*>(mGhosts));
  mActive = layer.windows->CreateWindowStack(true);
  mGame.Step();
}

SelectionWorld::~SelectionWorld() {
  engine::Input::Reset();
  std::error_code error;
  fs::remove_all(mRoot, error);
}

vh::WindowStack* SelectionWorld::top() const {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  return windows ? windows->TopWindowStack() : nullptr;
}

engine::GameObject* SelectionWorld::Child(engine::GameObject* root, const std::string& path) {
  engine::GameObject* at = root;
  for (std::size_t start = 0; at && start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    at = at->FindChild(path.substr(start, slash - start));
    start = slash + 1;
  }
  return at;
}

void SelectionWorld::Tap(engine::GameObject* target) {
  if (!target) {
    ADD_FAILURE() << "nothing to tap";
    return;
  }
  mDriver.TapObject(engine::Time::frameCount() + 1, static_cast<engine::RectTransform*>(target->transform()));
  mGame.StepFrames(3);
}

void SelectionWorld::BackKey() {
  mDriver.BackKey(engine::Time::frameCount() + 1);
  mGame.StepFrames(2);
}

std::vector<std::string> SelectionWorld::Windows(vh::WindowStack* stack) {
  std::vector<std::string> names;
  if (!stack) return names;
  for (const auto& info : stack->Stack())
    if (info.mWindowInstantiate) names.push_back(info.mWindowInstantiate->gameObject()->name());
  return names;
}

}  // namespace vhtest
