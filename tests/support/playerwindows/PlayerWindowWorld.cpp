/*
 * Builds a running game around the player windows and drives it as a player would. The constructor
 * resets the static platform state, registers component types, makes the player managers, then the
 * canvas, event system and window layer, and ends with one window stack kept in mActive. Open, Tap
 * and BackKey act and then step frames, so a test can check the outcome right after the call.
 * Window and MessageBoxes search mActive first and then the window manager's top stack.
 */
#include "tests/support/playerwindows/PlayerWindowWorld.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include <gtest/gtest.h>

#include "core/advert/AdvertisementManager.h"
#include "core/events/GameFollow.h"
#include "core/resources/ResourceManager.h"
#include "core/switch/ServiceProvider.h"
#include "platform/assets/BundleAssetResolver.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/device/Screen.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Input.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "player/displays/DisplaysRegistration.h"
#include "player/gifts/GiftsRegistration.h"
#include "player/sign/SignRegistration.h"
#include "player/spin/SpinRegistration.h"
#include "player/mail/MailRegistration.h"
#include "player/profile/ProfileRegistration.h"
#include "player/levelaward/LevelAwardRegistration.h"
#include "player/windows/PlayerWindowsRegistration.h"
#include "tests/support/ui/WindowLayer.h"
#include "ui/input/DragThreshold.h"
#include "ui/views/ViewsRegistration.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

namespace fs = std::filesystem;

nlohmann::ordered_json PlayerWindowWorld::DefaultTables() {
  nlohmann::ordered_json tables = PlayerTestWorld::DefaultTables();
  std::ifstream demoItems(fs::path(VH_CONTENT_DIR) / "tables" / "Item.json");
  const nlohmann::ordered_json demo = nlohmann::ordered_json::parse(demoItems);
  // Rows are merged by id: a demo row replaces a small-table row with the same id, and rows the
  // demo sheet lacks stay as they were.
  for (const auto& [id, row] : demo["Item"].items()) tables["Item"]["Item"][id] = row;
  return tables;
}

PlayerWindowWorld::PlayerWindowWorld(const nlohmann::ordered_json& tables) {
  static std::atomic<int> counter{0};
  // The process id keeps test processes running side by side apart, and the counter does the same
  // for worlds made within one process, so no two share a save directory.
  mRoot = fs::temp_directory_path() / ("vh_playerwin_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(mRoot);
  engine::Application::SetStreamingAssetsPath(VH_STREAMING_ASSETS);
  engine::Application::SetPersistentDataPath(mRoot.string());
  // Preferences, input, screen profile and drag threshold are static state, so values from an
  // earlier test in the process would otherwise carry over.
  engine::PlayerPrefs::DeleteAll();
  engine::Input::Reset();
  engine::Screen::SetProfile(engine::DeviceProfile{});
  vh::DragThreshold::ResetCache();

  engine::BundleAssetResolver::Install();
  engine::Registry& registry = engine::Registry::Default();
  // Every registration comes before ui_global is loaded below, so the component types are known by
  // the time templates are used.
  RegisterWindowLayer(registry);
  vh::RegisterUiViewsComponents(registry);
  vh::RegisterPlayerWindowsComponents(registry);
  vh::RegisterLevelAwardComponents(registry);
  vh::RegisterPlayerDisplaysComponents(registry);
  vh::RegisterGiftsComponents(registry);
  vh::RegisterSignComponents(registry);
  vh::RegisterSpinComponents(registry);
  vh::RegisterMailComponents(registry);
  vh::RegisterProfileComponents(registry);

  // The player world has to exist first, because the recorder is registered on the event hub it
  // owns access to.
  mPlayers = std::make_unique<PlayerTestWorld>(tables);
  mAwards = std::make_unique<FakeAwardPipeline>();
  mFollow = std::make_shared<PlayerFollowRecorder>();
  mPlayers->follow().RegisterFollow(std::static_pointer_cast<vh::IFollow>(mFollow));
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::GraphicRaycaster>();
  static_cast<engine::RectTransform*>(canvas->transform())->SetRootSize({1080, 1920});
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::GameObject* global = engine::GameObject::Create("Global");
  WindowLayer layer = StartWindowLayer(global, canvas);
  layer.resources->AssetBundleLoadHelper().LoadAssetBundle("ui_global");
  // The lambda captures this and hands out a member, so the provider must not outlive the world;
  // the destructor uninstalls it before the members go.
  vh::ServiceProvider<vh::AdvertisementManager::IAdvertiser>::Install(
      [this] { return static_cast<vh::AdvertisementManager::IAdvertiser*>(&mAdverts); });
  mActive = layer.windows->CreateWindowStack(true);
  mGame.Step();
}

PlayerWindowWorld::~PlayerWindowWorld() {
  vh::ServiceProvider<vh::AdvertisementManager::IAdvertiser>::Uninstall();
  engine::PlayerPrefs::DeleteAll();
  engine::Input::Reset();
  // The error_code overload reports a failed removal without throwing, which matters inside a
  // destructor.
  std::error_code error;
  fs::remove_all(mRoot, error);
}

vh::PlayerData& PlayerWindowWorld::record() { return mPlayers->record(); }

engine::GameObject* PlayerWindowWorld::Open(const std::string& name, const std::string& group,
                                            const std::vector<std::any>& params) {
  engine::GameObject* window = mActive ? mActive->CreateWindow(name, group, params) : nullptr;
  mGame.Step();
  return window;
}

// Matches by prefix, so a short name can fit several windows; the first hit in stack order wins.
// Entries without an instantiated window are skipped.
engine::GameObject* PlayerWindowWorld::Window(const std::string& name) const {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  for (vh::WindowStack* stack : {mActive, windows ? windows->TopWindowStack() : nullptr}) {
    if (!stack) continue;
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name))
        return info.mWindowInstantiate->gameObject();
  }
  return nullptr;
}

// Walks the stacks as they are now, so a box that has left them is not listed. A box with no
// MsgText counts as 0.
std::vector<int> PlayerWindowWorld::MessageBoxes() const {
  std::vector<int> ids;
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  for (vh::WindowStack* stack : {mActive, windows ? windows->TopWindowStack() : nullptr}) {
    if (!stack) continue;
    for (const auto& info : stack->Stack())
      if (auto* box = dynamic_cast<vh::MsgBox*>(info.mWindowInstantiate.get()))
        ids.push_back(box->MsgText ? box->MsgText->TextId() : 0);
  }
  return ids;
}

engine::GameObject* PlayerWindowWorld::Child(engine::GameObject* root, const std::string& path) {
  engine::GameObject* at = root;
  // For "A/B" the first pass takes "A" and moves start to 2, the second takes "B" and moves it to
  // 4, past the size of 3, which ends the loop. A missing child makes the result null.
  for (std::size_t start = 0; at && start <= path.size();) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    at = at->FindChild(path.substr(start, slash - start));
    start = slash + 1;
  }
  return at;
}

void PlayerWindowWorld::Tap(engine::GameObject* target) {
  // ADD_FAILURE marks the test failed but lets it run on, so a mistyped path does not dereference
  // null.
  if (!target) {
    ADD_FAILURE() << "nothing to tap";
    return;
  }
  // Input is scheduled from the next frame, and the steps that follow let the scripted driver play
  // it out.
  mDriver.TapObject(engine::Time::frameCount() + 1, static_cast<engine::RectTransform*>(target->transform()));
  mGame.StepFrames(3);
}

void PlayerWindowWorld::BackKey() {
  mDriver.BackKey(engine::Time::frameCount() + 1);
  mGame.StepFrames(2);
}

}  // namespace vhtest
