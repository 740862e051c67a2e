/*
 * Plays the device and the game process for login and save tests. The constructor prepares what
 * outlives a run: the scratch folder, the web transport, the window bundles and the window layer.
 * Start makes the run object with the server client and the player, Login takes that player
 * through the server reply, the load and the start-up, and Quit or Kill ends the run while the
 * files stay for the next one. Waiting goes through Frame, which steps the game and also collects
 * message boxes. Methods that reach the player, the game server or the store need a run started by
 * Start.
 */
#include "tests/support/login/LoginWorld.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/config/ConfigManager.h"
#include "core/net/GameServer.h"
#include "core/net/HttpManager.h"
#include "core/storage/StringEncryptFile.h"
#include "core/storage/XmlPersistentEncrypt.h"
#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/io/Files.h"
#include "platform/net/SettledWebTransport.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "player/myself/Myself.h"
#include "player/myself/MyselfRegistration.h"
#include "player/windows/PlayerWindowsRegistration.h"
#include "player/windows/VerDiffWindow.h"
#include "tests/support/ui/WindowLayer.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vhtest {

namespace fs = std::filesystem;

// The account bridge as the game server reads it: the session key is the account.
class LoginWorld::Bridge final : public vh::IAuthBridge {
 public:
  // Read at each call, so BeginLogin can switch accounts on a running client by setting this
  // field; account "ann" gives both id and key "ann".
  std::string account;
  std::string GetId() override { return account; }
  std::string GetKey() override { return account; }
  bool IsLoginSuccessed() override { return true; }
  void TraceEvent(const std::string&, const std::string&) override {}
};

LoginWorld::LoginWorld() : mBridge(std::make_unique<Bridge>()) {
  // Null outside a running test, so a LoginWorld can only be made inside one. Suite, test name and
  // process id together keep tests that run side by side out of each other's folders.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  mFolder = fs::temp_directory_path() /
            ("vh_login_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
  fs::remove_all(mFolder);
  fs::create_directories(mFolder / "streaming");
  // These paths must agree with the rest of the class: SaveFile looks directly in mFolder, and
  // WriteWindowBundle writes to its "streaming" folder.
  engine::Application::SetPersistentDataPath(mFolder.string());
  engine::Application::SetStreamingAssetsPath((mFolder / "streaming").string());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Each reply by the next frame: the suites count requests on the exact clock, however busy the
  // machine is.
  engine::IWebTransport::Install(std::make_shared<engine::SettledWebTransport>());

  engine::Registry& registry = engine::Registry::Default();
  RegisterWindowLayer(registry);
  vh::RegisterMyselfComponents(registry);
  vh::RegisterPlayerWindowsComponents(registry);
  WriteWindowBundle();

  // The device object carries the HTTP manager and the window layer; it is separate from mRun, so
  // ending a run leaves both in place.
  mDevice = engine::GameObject::Create("Device");
  mDevice->AddComponent<vh::HttpManager>();
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // The cast relies on CreateUI giving the canvas a RectTransform.
  static_cast<engine::RectTransform*>(canvas->transform())->SetRootSize({1080, 1920});
  WindowLayer layer = StartWindowLayer(mDevice, canvas);
  mWindows = layer.windows;
  mWindows->CreateWindowStack(true);
  game.Step();
}

LoginWorld::~LoginWorld() {
  // The run ends before the transport and the folder go away, and by Kill, so that the teardown
  // writes no save.
  if (mRun) Kill();
  engine::IWebTransport::Install(nullptr);
  engine::Device::Current().Reset();
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(mFolder, ignored);
}

// Writes one bundle per group, so ui_global/VerDiffWindow.template.json from the content folder
// ends up in streaming/ui_global. A failed ASSERT leaves only this function; the constructor goes
// on.
void LoginWorld::WriteWindowBundle() {
  const std::pair<const char*, std::vector<const char*>> groups[] = {{"ui_global", {"VerDiffWindow", "MsgBox"}},
                                                                     {"ui_sceneselector", {"NoEnoughWindow"}}};
  for (const auto& [group, names] : groups) {
    engine::BundleWriter writer;
    for (const char* name : names) {
      std::optional<std::string> text = engine::files::ReadAll(fs::path(VH_CONTENT_DIR) / group / (std::string(name) + ".template.json"));
      ASSERT_TRUE(text) << name;
      ASSERT_TRUE(writer.Add(name, engine::AssetType::Template, *text));
    }
    ASSERT_TRUE(writer.Write((mFolder / "streaming" / group).string()));
  }
}

vh::WindowStack* LoginWorld::ActiveStack() const { return mWindows->ActiveWindowStack(); }

vh::Myself& LoginWorld::Start() {
  // A run left over is killed, not quit, so a test that wants its changes saved has to call Quit
  // itself before starting again.
  if (mRun) Kill();
  mStore = std::make_unique<vh::XmlPersistentEncrypt>(kStoreFile, kStorePassword);
  mRun = engine::GameObject::Create("Run");
  auto* client = mRun->AddComponent<vh::GameServer>();
  server.Configure(*client);
  // The client gets a plain pointer; mBridge keeps the ownership and lives as long as this world,
  // past every run.
  client->SetAuthProvider([bridge = mBridge.get()] { return static_cast<vh::IAuthBridge*>(bridge); });
  mRun->AddComponent<vh::Myself>();
  return myself();
}

void LoginWorld::Quit() {
  // Destroyed at once and not at the end of a frame, while the store is still there for anything
  // the run does on its way out.
  engine::DestroyImmediate(mRun);
  mRun = nullptr;
  mStore.reset();
}

// Needs a run, since myself() dereferences mRun; Start and the destructor check for one first.
void LoginWorld::Kill() {
  // A dead process writes nothing more: the record goes before the player's own last save.
  myself().DropData();
  Quit();
}

vh::Myself& LoginWorld::myself() const { return *mRun->GetComponent<vh::Myself>(); }
vh::GameServer& LoginWorld::gameServer() const { return *mRun->GetComponent<vh::GameServer>(); }
vh::IPersistent& LoginWorld::store() const { return *mStore; }

void LoginWorld::Frame() {
  game.Step();
  if (vh::WindowStack* stack = mWindows->ActiveWindowStack()) {
    for (const auto& info : stack->Stack()) {
      auto* box = dynamic_cast<vh::MsgBox*>(info.mWindowInstantiate.get());
      // A box stays on the stack for many frames, so the ones already seen are skipped and each is
      // recorded once. A box without a text element is recorded as 0.
      if (!box || std::find(mSeenBoxes.begin(), mSeenBoxes.end(), box) != mSeenBoxes.end()) continue;
      mSeenBoxes.emplace_back(box);
      messageBoxes.push_back(box->MsgText ? box->MsgText->TextId() : 0);
    }
  }
}

void LoginWorld::RunSeconds(double seconds) {
  // At 60 frames a second, 0.5 gives 30 frames; a part of a frame counts as a whole one, so 0.01
  // (0.6 frames) still runs one.
  for (double i = 0; i < seconds * 60.0; ++i) Frame();
}

vh::Myself& LoginWorld::StartLoggedIn(const std::string& account, bool online, const std::string& config) {
  vh::Myself& player = Start();
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value; after
  // a failed login the player is still returned.
  EXPECT_TRUE(player.gameObject()->AddComponent<vh::ConfigManager>()->LoadXml(config));
  EXPECT_TRUE(Login(account, online));
  Frame();
  Frame();
  return player;
}

std::shared_ptr<engine::WaitObject> LoginWorld::BeginLogin(const std::string& account, bool online) {
  mBridge->account = account;
  // Cleared first, so an offline or failed login hands the load a null summary instead of the one
  // from an earlier login.
  lastSummary.reset();
  vh::Myself& player = myself();
  player.Initial(account, PasswordOf(account));
  if (online) {
    vh::GameSvrCallbackPtr login = gameServer().Login();
    // An online login does run frames here until the server has answered; only the load that
    // follows is left unwaited.
    RunUntil([&] { return login->IsDone(); });
    if (login->Success()) {
      lastSummary.emplace();
      lastSummary->Initial(login->Msg());
    }
  }
  // The load gets a pointer into lastSummary, which the next BeginLogin resets, so do not begin
  // another login while this load is still running.
  return player.LoadPlayerData(lastSummary ? &*lastSummary : nullptr, mStore.get());
}

bool LoginWorld::Login(const std::string& account, bool online, std::optional<bool> useServerCopy) {
  std::shared_ptr<engine::WaitObject> wait = BeginLogin(account, online);
  bool answered = false;
  conflictWindowSeen = false;
  bool done = RunUntil([&] {
    vh::VerDiffWindow* window = ConflictWindow();
    conflictWindowSeen = conflictWindowSeen || window;
    // The window can stay on the stack after the tap, and RunUntil calls the condition once more
    // after it has held, so the flag makes sure that the button is pressed only once.
    if (!answered && useServerCopy && window) {
      answered = true;
      Answer(*window, *useServerCopy);
    }
    return !wait->KeepWaiting();
  });
  // On a timeout the player is left without Startup, and Online keeps its earlier value.
  if (!done) return false;
  vh::Myself& player = myself();
  player.Startup();
  if (vh::PlayerData* record = player.PlayerData()) record->InitialPlayerData();
  player.Online = lastSummary.has_value();
  return true;
}

vh::VerDiffWindow* LoginWorld::ConflictWindow() const {
  vh::WindowStack* stack = mWindows->ActiveWindowStack();
  if (!stack) return nullptr;
  for (const auto& info : stack->Stack())
    if (auto* window = dynamic_cast<vh::VerDiffWindow*>(info.mWindowInstantiate.get())) return window;
  return nullptr;
}

void LoginWorld::Answer(vh::VerDiffWindow& window, bool useServerCopy) {
  vh::DynamicEventGameObject* button = useServerCopy ? window.ServerButton.get() : window.LocalButton.get();
  ASSERT_NE(button, nullptr);
  engine::PointerEventData tap;
  // Raises the click event directly, without a screen position or hit test, so it works wherever
  // the button lies.
  button->Click.Invoke(tap);
}

fs::path LoginWorld::SaveFile(const std::string& account) const { return mFolder / (account + ".dat"); }

std::optional<std::string> LoginWorld::ReadSave(const std::string& account) const {
  return vh::StringEncryptFile(PasswordOf(account)).Load(SaveFile(account));
}

std::optional<nlohmann::json> LoginWorld::SavedRecord(const std::string& account, bool backup) const {
  fs::path path = SaveFile(account);
  // Appends to the whole name: ann.dat becomes ann.dat.bak.
  if (backup) path += ".bak";
  std::optional<std::string> text = vh::StringEncryptFile(PasswordOf(account)).Load(path);
  if (!text) return std::nullopt;
  // With exceptions off, broken JSON comes back as a discarded value, which ends as nullopt below.
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.contains("PlayerData")) return std::nullopt;
  // The record is stored as a string of JSON inside the root's JSON, hence the second parse.
  nlohmann::json record = nlohmann::json::parse(root["PlayerData"].get<std::string>(), nullptr, false);
  if (record.is_discarded()) return std::nullopt;
  return record;
}

}  // namespace vhtest
