/*
 * Builds a running world for tests of the selection windows and gives helpers to drive and inspect
 * it. The constructor prepares a folder and the global platform state, registers components,
 * starts the players, the window layer and the managers, installs test doubles as services, and
 * ends with an active window stack and one frame. A test then acts through Tap and BackKey, which
 * queue input for the next frame and step the game, and reads results through Window, Windows and
 * the recorded scene switches. Those records live in one static object shared by the worlds of a
 * process, so the constructor clears them.
 */
#include "tests/support/selection/SelectionWorld.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include <gtest/gtest.h>

#include "core/advert/AdvertisementManager.h"
#include "core/events/GameFollow.h"
#include "core/switch/ISwitchTargetFactory.h"
#include "core/switch/LoadingManager.h"
#include "core/switch/ServiceProvider.h"
#include "core/switch/WindowTarget.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/BundleAssetResolver.h"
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
#include "selection/entry/EntryRegistration.h"
#include "selection/ghost/GhostManager.h"
#include "selection/ghost/GhostRegistration.h"
#include "selection/result/ResultRegistration.h"
#include "selection/selector/SelectorRegistration.h"
#include "selection/widgets/WidgetsRegistration.h"
#include "ui/input/DragThreshold.h"
#include "player/windows/PlayerWindowsRegistration.h"
#include "player/sign/SignRegistration.h"
#include "scene/loading/SceneDownloadServices.h"
#include "ui/startup/UiStartupRegistration.h"
#include "ui/startup/UiStartupServices.h"
#include "ui/views/ViewsRegistration.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

namespace fs = std::filesystem;

namespace {

// A scene target that is ready at once; the factory notes each scene asked for.
class ReadyTarget final : public vh::ISwitchTarget {
 public:
  vh::WaitReturn Preload() override { return vh::WaitReturn::Continue; }
  vh::WaitReturn Postload() override { return vh::WaitReturn::Continue; }
  void Release() override {}
  vh::TargetType Type() const override { return vh::TargetType::None; }
  void SetParam(const vh::SwitchParams&) override {}
};

// One object serves both factory interfaces, so scene switches and combined switches end in the
// same record. Each target it makes is a ReadyTarget, which lets a switch run without loading a
// real scene.
class RecordingSceneTargets final : public vh::ISceneTargetFactory, public vh::IHomeTargetFactory {
 public:
  std::vector<int> scenes;
  // Switches to the main window (the selector): its window and the home scene together.
  int multiTargets = 0;
  // Can be shorter than multiTargets, since a switch without a window target carrying an int as
  // its first parameter adds nothing here.
  std::vector<int> mainWindowSceneIds;
  std::shared_ptr<vh::ISwitchTarget> MakeHomeSceneTarget(int) override { return std::make_shared<ReadyTarget>(); }
  std::shared_ptr<vh::ISwitchTarget> MakeSceneTarget(int targetSceneId) override {
    scenes.push_back(targetSceneId);
    return std::make_shared<ReadyTarget>();
  }
  std::shared_ptr<vh::ISwitchTarget> MakeMultiTarget(std::vector<std::shared_ptr<vh::ISwitchTarget>> targets) override {
    ++multiTargets;
    // The scene id is the first parameter of the window target. The pointer form of any_cast
    // yields null for another type instead of throwing, and the empty check keeps index 0 valid,
    // so targets that do not match are passed over.
    for (const auto& target : targets)
      if (const auto* window = dynamic_cast<const vh::WindowTarget*>(target.get()))
        if (const int* id = window->Param().empty() ? nullptr : std::any_cast<int>(&window->Param()[0])) mainWindowSceneIds.push_back(*id);
    return std::make_shared<ReadyTarget>();
  }
};

// Static, so that the pointers handed to the service providers stay valid whichever world
// installed them.
RecordingSceneTargets& SceneTargets() {
  static RecordingSceneTargets targets;
  return targets;
}

// Fills the columns the scene rows share, then lets the caller change or add some. The name id is
// derived from the scene id: 4011 gives 9000 + 4011 % 1000 = 9011.
nlohmann::ordered_json SceneRow(int id, const std::string& name, int type, nlohmann::ordered_json more) {
  nlohmann::ordered_json row = {{"SceneId", id}, {"ResName", name}, {"Type", type}, {"UnlockScene", -1}, {"Enable", 1},
                                {"Name", 9000 + id % 1000}, {"TotalStar", "4"}, {"Stamina", 3}, {"Order", id}};
  // Runs last so that given values win: scene 4002 passes Stamina 2, which replaces the default 3,
  // while its Order stays 4002.
  for (auto& [key, value] : more.items()) row[key] = value;
  return row;
}

}  // namespace

nlohmann::ordered_json SelectionWorld::DefaultTables() {
  nlohmann::ordered_json tables = PlayerTestWorld::DefaultTables();
  std::ifstream demoItems(fs::path(VH_CONTENT_DIR) / "tables" / "Item.json");
  const nlohmann::ordered_json demo = nlohmann::ordered_json::parse(demoItems);
  // Laid over the player world's items row by row: a row with the same id is replaced, the others
  // stay.
  for (const auto& [id, row] : demo["Item"].items()) tables["Item"]["Item"][id] = row;
  auto entry = [](std::uint32_t id, int count) { return nlohmann::ordered_json{{"Itemid", id}, {"Count", count}}; };
  tables["Item"]["Package"] = {{"1", {entry(10000001, 100), entry(10000002, 5)}},
                               {"2", {entry(1, 1)}},
                               {"3", {entry(40001, 2), entry(2, 1)}}};
  tables["Ghost"] = {{"1", {{"TemplateId", 1}, {"NameId", "9001"}, {"Quality", 1}}},
                     {"2", {{"TemplateId", 2}, {"NameId", "9002"}, {"Quality", 1}}}};
  tables["Table"]["GhostQuality"] = {{"1", {{"Description", "9100"}}}};
  tables["Table"]["SceneGhost"] = nlohmann::ordered_json::object();
  // Scenes of the entry windows (4001, 4003, 4004 and 4006 are the selector page's tiles): a classic scene, one that needs the microphone, a special
  // scene, the two master kinds, a reward scene and an ad-locked classic scene after 4001.
  nlohmann::ordered_json& scenes = tables["Scene"]["Scene"];
  scenes["4001"] = SceneRow(4001, "classic_a", 0, {{"MoonLevel", "1,2,3,4,4"}, {"UIShowType", 1}});
  scenes["4002"] = SceneRow(4002, "mic_a", 0, {{"Permission", "Microphone"}, {"Stamina", 2}});
  scenes["4003"] = SceneRow(4003, "special_a", 1, {{"TotalStar", "5"}, {"Stamina", 2}, {"UIShowType", 1}});
  scenes["4004"] = SceneRow(4004, "master_a", 2, {{"TotalStar", "1,2,3,4,5"}, {"UIShowType", 1}});
  scenes["4005"] = SceneRow(4005, "master_b", 3, {{"TotalStar", "1,2,3,4,5"}});
  scenes["4006"] = SceneRow(4006, "reward_b", 9, {{"TotalStar", "6"}, {"Stamina", 4}, {"UIShowType", 1}});
  scenes["4007"] = SceneRow(4007, "ad_a", 0, {{"UnlockScene", 4001}, {"ExtraCondition", 1}});
  scenes["4008"] = SceneRow(4008, "ad_b", 11, {{"UnlockScene", 4001}, {"ExtraCondition", 1}});
  // The red, blue and purple levels of 4001; the purple one is switched off.
  scenes["4011"] = SceneRow(4011, "classic_a", 11, {{"Level", 1}, {"UnlockScene", 4001}, {"MoonLevel", "1,2,3,4,4"}});
  scenes["4012"] = SceneRow(4012, "classic_a", 13, {{"Level", 2}, {"UnlockScene", 4011}});
  scenes["4013"] = SceneRow(4013, "classic_a", 23, {{"Level", 3}, {"UnlockScene", 4012}, {"Enable", 0}});
  tables["Scene"]["Relation"] = {{"row0", {{"MainSceneId", 4001}, {"SubSceneId", "4011,4012,4013"}}}};
  return tables;
}

SelectionWorld::SelectionWorld(const nlohmann::ordered_json& tables) {
  static std::atomic<int> counter{0};
  // Process id and counter together keep folders apart, both between test processes running at
  // once and between worlds in one process: process 812 gets vh_selection_812_0 first and
  // vh_selection_812_1 next.
  mRoot = fs::temp_directory_path() / ("vh_selection_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(mRoot);
  engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
  engine::Application::SetPersistentDataPath(mRoot.string());
  // Input, screen and drag threshold are process-wide state; resetting them keeps one test's
  // leftovers out of the next.
  engine::Input::Reset();
  engine::Screen::SetProfile(engine::DeviceProfile{});
  vh::DragThreshold::ResetCache();

  engine::BundleAssetResolver::Install();
  // Components go into the shared default registry before the first window stack is created below,
  // so that templates can be built from them.
  engine::Registry& registry = engine::Registry::Default();
  RegisterWindowLayer(registry);
  vh::RegisterUiViewsComponents(registry);
  vh::RegisterUiStartupComponents(registry);
  vh::RegisterPlayerWindowsComponents(registry);
  vh::RegisterSignComponents(registry);
  vh::RegisterGhostComponents(registry);
  vh::RegisterAwardComponents(registry);
  vh::RegisterSelectionWidgetsComponents(registry);
  vh::RegisterEntryComponents(registry);
  vh::RegisterSelectorComponents(registry);
  vh::RegisterResultComponents(registry);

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
  mLoading = global->AddComponent<vh::LoadingManager>();
  vh::UiStartupServices::Install();
  vh::SceneDownloadServices::Install();
  SceneTargets().scenes.clear();
  SceneTargets().multiTargets = 0;
  SceneTargets().mainWindowSceneIds.clear();
  vh::ServiceProvider<vh::ISceneTargetFactory>::Install([] { return static_cast<vh::ISceneTargetFactory*>(&SceneTargets()); });
  vh::ServiceProvider<vh::IHomeTargetFactory>::Install([] { return static_cast<vh::IHomeTargetFactory*>(&SceneTargets()); });
  // This provider and the next one point into this object, so the destructor has to uninstall them
  // before the members are gone.
  vh::ServiceProvider<vh::AdvertisementManager::IAdvertiser>::Install(
      [this] { return static_cast<vh::AdvertisementManager::IAdvertiser*>(&mAdverts); });
  vh::ServiceProvider<vh::IPermissionRequester>::Install([this] { return static_cast<vh::IPermissionRequester*>(&mPermissions); });
  mPlayers->follow().RegisterFollow(static_cast<vh::IFollow*>(mGhosts));
  mActive = layer.windows->CreateWindowStack(true);
  mGame.Step();
}

SelectionWorld::~SelectionWorld() {
  vh::ServiceProvider<vh::ISceneTargetFactory>::Uninstall();
  vh::ServiceProvider<vh::IHomeTargetFactory>::Uninstall();
  vh::ServiceProvider<vh::AdvertisementManager::IAdvertiser>::Uninstall();
  vh::ServiceProvider<vh::IPermissionRequester>::Uninstall();
  engine::Input::Reset();
  std::error_code error;
  // The error_code overload reports failure through its argument, so a folder that cannot be
  // removed does not throw out of the destructor.
  fs::remove_all(mRoot, error);
}

const std::vector<int>& SelectionWorld::switchedScenes() const { return SceneTargets().scenes; }

int SelectionWorld::selectorSwitches() const { return SceneTargets().multiTargets; }

const std::vector<int>& SelectionWorld::mainWindowSceneIds() const { return SceneTargets().mainWindowSceneIds; }

engine::GameObject* SelectionWorld::Window(const std::string& name) const {
  // Searches the active stack first and then the stack on top, so a window opened on another stack
  // can be found too. Names match by prefix: the first match wins, and a short name can also match
  // a longer one.
  for (vh::WindowStack* stack : {mActive, top()}) {
    if (!stack) continue;
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name))
        return info.mWindowInstantiate->gameObject();
  }
  return nullptr;
}

vh::WindowStack* SelectionWorld::top() const {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  return windows ? windows->TopWindowStack() : nullptr;
}

engine::GameObject* SelectionWorld::Child(engine::GameObject* root, const std::string& path) {
  engine::GameObject* at = root;
  // Walks one path part per pass and stops with null at the first missing child. For "a/b" the
  // first pass takes "a" and sets start to 2; the second finds no slash, so the path's size 3
  // bounds "b", and start becomes 4, past the size, which ends the loop.
  for (std::size_t start = 0; at && start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    at = at->FindChild(path.substr(start, slash - start));
    start = slash + 1;
  }
  return at;
}

void SelectionWorld::Tap(engine::GameObject* target) {
  // A null target marks the test as failed but lets it run on, so a missing child returned by
  // Child does not crash here.
  if (!target) {
    ADD_FAILURE() << "nothing to tap";
    return;
  }
  // Scheduled from the next frame on; the three steps then play it and leave the windows time to
  // react.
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
  // Entries whose window has not been instantiated are skipped, so the result can be shorter than
  // the stack.
  for (const auto& info : stack->Stack())
    if (info.mWindowInstantiate) names.push_back(info.mWindowInstantiate->gameObject()->name());
  return names;
}

}  // namespace vhtest
