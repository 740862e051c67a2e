/*
 * Drives the startup and game procedures frame by frame and checks the log lines, windows and
 * state they leave behind. SetUp installs fakes for windows, scene and auth through service
 * providers and fills the table of follower factories. A test scripts the fakes' answers, calls
 * Build to create and activate the object tree, and then steps frames until the startup procedure
 * reports that it has finished. The fakes answer within the call, so the frames stepped are spent
 * in the procedures and not in waiting for a service. TearDown takes out what points back into the
 * fixture.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/config/ConfigManager.h"
#include "core/events/FollowBase.h"
#include "core/events/GameFollow.h"
#include "core/net/IHttpClient.h"
#include "core/resources/BackendDownloadManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/BundleWriter.h"
#include "platform/io/Files.h"
#include "core/startup/GameProcedure.h"
#include "core/startup/GameProcedureHelper.h"
#include "core/startup/GlobalObjects.h"
#include "core/startup/IGlobalScene.h"
#include "core/startup/IStartupWindows.h"
#include "core/startup/StartupFollows.h"
#include "core/startup/StartupProcedure.h"
#include "core/switch/IAuthSteps.h"
#include "core/switch/ISwitchWindows.h"
#include "core/switch/ServiceProvider.h"
#include "core/storage/StringEncryptFile.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

// Used twice: as the asset in the ui_global bundle and as the template FakeScene hands out, so the
// UI side and the scene side each get a holder.
constexpr const char* kHolderTemplate = R"({"name": "GlobalResHelper", "components": [{"type": "GlobalResHelper"}]})";
constexpr const char* kConfigXml = "<config><AndroidBackendResPath></AndroidBackendResPath></config>";

// Answers every GET at once with the configuration, or fails it.
class FakeHttp : public engine::Component, public vh::IHttpClient {
 public:
  // Becomes the current client by itself once it awakes; TearDown clears the pointer again.
  void Awake() override { vh::IHttpClient::SetCurrent(this); }
  void HttpGet(const std::string& url, const vh::HttpHeaders*, vh::WebRequestCallback cb, int) override {
    ++gets;
    if (!online) {
      cb->TouchError(vh::MakeAsyncError("offline"));
      return;
    }
    auto request = engine::WebRequest::Create("GET", url);
    engine::WebRequest::Reply reply;
    reply.responseCode = 200;
    reply.body = body;
    // The reply is filled in before the callback is touched, so the receiver finds status 200 and
    // the body in place.
    request->Complete(reply);
    cb->TouchFinish(request);
  }
  void HttpPost(const std::string&, const std::string&, std::string, const vh::HttpHeaders*, vh::WebRequestCallback cb,
                int) override {
    cb->TouchError(vh::MakeAsyncError("no posts"));
  }
  void Download(const std::string&, const std::string&, vh::WebRequestCallback cb) override {
    cb->TouchError(vh::MakeAsyncError("no downloads"));
  }
  bool online = false;
  std::string body = kConfigXml;
  int gets = 0;
};

// Fails or succeeds the bridge's start as scripted, one answer per Initial call.
class FakeAuth final : public vh::IAuthSteps {
 public:
  // Each call uses up one answer, and an empty list counts as failure. With {false, false, true}
  // the first two calls fail, the third succeeds and a fourth would fail again.
  std::shared_ptr<engine::WaitObject> Initial() override {
    ++initialCalls;
    mSucceeded = !answers.empty() && answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    // The condition already holds, so the wait ends the first time it is checked.
    return std::make_shared<engine::WaitUntil>([] { return true; });
  }
  // Tells the result of the latest Initial call, false before the first.
  bool IsInitialSuccessed() override { return mSucceeded; }
  std::shared_ptr<engine::WaitObject> Logout() override { return nullptr; }
  bool IsLogoutSuccessed() override { return true; }

  std::vector<bool> answers;
  int initialCalls = 0;

 private:
  bool mSucceeded = false;
};

// One window request as recorded by FakeWindows. Tests read the parameters by position with
// any_cast, which throws if the type is not exactly the stored one.
struct Opened {
  std::string name;
  vh::SwitchParams params;
};

// One object stands behind two interfaces, so a test scripts and inspects all window calls in one
// place.
class FakeWindows final : public vh::ISwitchWindows, public vh::IStartupWindows {
 public:
  engine::GameObject* CreateTopWindow(const std::string& name, const std::string&, const vh::SwitchParams& params) override {
    top.push_back({name, params});
    return engine::GameObject::Create(name);
  }
  engine::GameObject* CreateActiveWindow(const std::string& name, const std::string&,
                                         const std::optional<std::vector<std::string>>&,
                                         const vh::SwitchParams& params) override {
    active.push_back({name, params});
    return engine::GameObject::Create(name);
  }
  void CreateWindowStack(bool) override { ++stacks; }
  // Answers before returning, so no box ever stays open. With boxAnswer true the bridge is asked
  // again, with false the application is asked to quit.
  void ShowOkCancelTop(int textId, engine::Callback<void(bool)> answer) override {
    boxes.push_back(textId);
    answer(boxAnswer);
  }
  vh::WaitForProgressCallback<std::string> LoadGlobalUI() override {
    vh::ResourceManager* resources = vh::ResourceManager::GetSingleton();
    // Loads the real bundle, because the UI-side holder has to come out of it. A scripted failure
    // is tested first and skips the load, and a missing ResourceManager counts as a failure too.
    return Loaded(uiFails || !resources || !resources->LoadAssetBundle("ui_global"));
  }
  engine::GameObject* WindowManagerObject() override { return parent; }

  // Sets the outcome before handing out the wait, so the caller receives one that has already
  // ended. Static, so that FakeScene can share it.
  static vh::WaitForProgressCallback<std::string> Loaded(bool fails) {
    vh::WaitForProgressCallback<std::string> wait;
    if (fails) wait.ProgressCallback()->TouchError(vh::MakeAsyncError("bundle failed"));
    else wait.ProgressCallback()->TouchFinish("done");
    return wait;
  }

  std::vector<Opened> top;
  std::vector<Opened> active;
  std::vector<int> boxes;
  int stacks = 0;
  bool boxAnswer = true;
  bool uiFails = false;
  engine::GameObject* parent = nullptr;
};

class FakeScene final : public vh::IGlobalScene {
 public:
  vh::WaitForProgressCallback<std::string> LoadGlobalScene() override { return FakeWindows::Loaded(sceneFails); }
  TemplateWait CreateSceneObject(const std::string& name, const std::string& group) override {
    // Noted before the outcome is chosen, so failed requests are listed as well, as "group/name".
    asked.push_back(group + "/" + name);
    TemplateWait wait;
    if (holderFails) wait.ProgressCallback()->TouchError(vh::MakeAsyncError("no template"));
    else wait.ProgressCallback()->TouchFinish(holder);
    return wait;
  }
  engine::GameObject* SceneManagerObject() override { return parent; }

  std::vector<std::string> asked;
  bool sceneFails = false;
  bool holderFails = false;
  // Parsed once in SetUp and shared by every request for it.
  std::shared_ptr<engine::TemplateAsset> holder;
  engine::GameObject* parent = nullptr;
};

// Global because the factories that make the followers capture nothing of the fixture. SetUp
// empties it, so each test sees only its own calls.
std::vector<std::string> gFollowCalls;
// Adds its name when the game starts, which makes the order of registration readable from the
// list.
class NamedFollow : public vh::FollowBase {
 public:
  explicit NamedFollow(std::string name) : mName(std::move(name)) {}
  void OnGameStart() override { gFollowCalls.push_back(mName); }

 private:
  std::string mName;
};
// This follower is a component in the scene, so the table returns a pointer to it, whereas the
// others are created by a factory.
class GhostFollow : public engine::Component, public vh::FollowBase {
 public:
  void OnGameStart() override { gFollowCalls.push_back("ghosts"); }
};

class ProceduresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gFollowCalls.clear();
    engine::Device::Current().Reset();
    dir = fs::temp_directory_path() / ("vh_procedures_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The configuration cache is written under this path, which is why CacheFile looks in the same
    // folder.
    engine::Application::SetPersistentDataPath(dir.string());
    // The UI-side holder comes from a shipped "ui_global" bundle.
    fs::create_directories(dir / "streaming");
    engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
    engine::BundleWriter writer;
    writer.Add("GlobalResHelper", engine::AssetType::Template, kHolderTemplate);
    ASSERT_TRUE(writer.Write((dir / "streaming" / "ui_global").string()));
    ASSERT_TRUE(engine::files::WriteAtomic((dir / "streaming" / "streamingfiles.json").string(), R"({"ui_global": {}})"));
    // The casts select the base of FakeWindows that each provider serves and make the lambda
    // return exactly that interface pointer.
    vh::ServiceProvider<vh::ISwitchWindows>::Install([this] { return static_cast<vh::ISwitchWindows*>(&windows); });
    vh::ServiceProvider<vh::IStartupWindows>::Install([this] { return static_cast<vh::IStartupWindows*>(&windows); });
    vh::ServiceProvider<vh::IGlobalScene>::Install([this] { return static_cast<vh::IGlobalScene*>(&scene); });
    vh::ServiceProvider<vh::IAuthSteps>::Install([this] { return static_cast<vh::IAuthSteps*>(&auth); });
    // One success is enough for a plain run; tests that need failures replace the list before
    // Build.
    auth.answers = {true};
    // The template below names this type and is parsed against the same registry, so the
    // registration comes first.
    engine::Registry::Default().Register<vh::GlobalResHelper>("GlobalResHelper", {});
    auto parsed = engine::Template::Parse("holder", kHolderTemplate, engine::Registry::Default());
    ASSERT_TRUE(parsed);
    scene.holder = std::make_shared<engine::TemplateAsset>("GlobalResHelper", std::move(parsed));
    vh::StartupFollows& follows = vh::StartupFollows::Installed();
    // Drops whatever an earlier user of the shared table left in it.
    follows = {};
    follows.MakeAchievementFollow = [] { return std::make_shared<NamedFollow>("achievements"); };
    follows.MakeReviewTrigerFollow = [] { return std::make_shared<NamedFollow>("review"); };
    follows.MakeBIFollow = [] { return std::make_shared<NamedFollow>("analytics"); };
    // Reads the member when called and not now: ghosts is still null here and is set by Build.
    follows.GhostManager = [this] { return static_cast<vh::IFollow*>(ghosts); };
    follows.MakeBackendDownloadFollow = [] { return std::make_shared<NamedFollow>("download"); };
    follows.MakeTTTrackerFollow = [] { return std::make_shared<NamedFollow>("tracker"); };
  }
  // The provider lambdas and the GhostManager entry capture this fixture, so they must be gone
  // before it is destroyed.
  void TearDown() override {
    vh::ServiceProvider<vh::ISwitchWindows>::Install(nullptr);
    vh::ServiceProvider<vh::IStartupWindows>::Install(nullptr);
    vh::ServiceProvider<vh::IGlobalScene>::Install(nullptr);
    vh::ServiceProvider<vh::IAuthSteps>::Install(nullptr);
    vh::StartupFollows::Installed() = {};
    vh::IHttpClient::SetCurrent(nullptr);
    fs::remove_all(dir);
  }

  // The global object with the configuration, download and event hub, and both procedures.
  void Build(bool online, const std::string& backendResPath = "", const char* cachedXml = nullptr) {
    auto* root = engine::GameObject::Create("GlobalObjects");
    // Kept inactive while components are added and fields filled in, and activated only when
    // everything they refer to is set.
    root->SetActive(false);
    global = root->AddComponent<vh::GlobalObjects>();
    hub = root->AddComponent<vh::GameFollow>();
    auto* managers = engine::GameObject::Create("Managers", root);
    managers->AddComponent<vh::ResourceManager>();
    http = managers->AddComponent<FakeHttp>();
    http->online = online;
    // Replaces the fake's default body, so the path under test arrives by way of the fetched
    // configuration.
    http->body = std::string("<config><AndroidBackendResPath>") + backendResPath + "</AndroidBackendResPath></config>";
    config = managers->AddComponent<vh::ConfigManager>();
    download = managers->AddComponent<vh::BackendDownloadManager>();
    download->EnableDownload = true;
    ghosts = managers->AddComponent<GhostFollow>();
    startup = engine::GameObject::Create("StartupProcedure", root)->AddComponent<vh::StartupProcedure>();
    game = engine::GameObject::Create("GameProcedure", root)->AddComponent<vh::GameProcedure>();
    windows.parent = engine::GameObject::Create("WindowManager", root);
    scene.parent = engine::GameObject::Create("SceneManager", root);
    // The version names the cache file: "9.9" gives 9.9.xml, the name CacheFile expects.
    global->GameVersion = "9.9";
    global->GlobalWebConfigPath = "https://config.test";
    global->PersistName = "settings.dat";
    global->StorePasswordKey = {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,-./:;<=>?@[]^_{|}~", 7, 5};
    global->PlayerPasswordKey = {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&()*+,-./:;<=>?@[]^_{|}~", 11, 5};
    global->StartupProcedure = startup;
    global->GameProcedure = game;
    root->SetActive(true);
    // The cache is read only once the fetch has ended, frames later.
    if (cachedXml) {
      // Enciphered with the store password, which a static function supplies, so the global object
      // has to be set up first. A failed ASSERT here leaves only Build, not the calling test.
      ASSERT_TRUE(vh::StringEncryptFile(vh::GlobalObjects::GetStorePassword()).Save(CacheFile().string(), cachedXml));
    }
  }

  // Steps until the splash's permission would be given, at most 20 s.
  void RunUntilFinished() {
    // At most 20 * 60 = 1200 steps, which is 20 s at 60 frames per second. Reaching the limit is
    // not reported, so a test that depends on the end checks IsFinished itself.
    for (int i = 0; i < 20 * 60 && !startup->IsFinished(); ++i) frames.Step();
  }

  fs::path CacheFile() const { return dir / "9.9.xml"; }

  // Declared first and so destroyed last, after the fakes and the other members.
  vhtest::TestGame frames;
  fs::path dir;
  FakeWindows windows;
  FakeScene scene;
  FakeAuth auth;
  // This pointer and those after it are filled in by Build and owned by the object tree. They are
  // null before the first Build and refer to the newest tree after a later one.
  vh::GlobalObjects* global = nullptr;
  vh::GameFollow* hub = nullptr;
  FakeHttp* http = nullptr;
  vh::ConfigManager* config = nullptr;
  vh::BackendDownloadManager* download = nullptr;
  GhostFollow* ghosts = nullptr;
  vh::StartupProcedure* startup = nullptr;
  vh::GameProcedure* game = nullptr;
};

// One combination of network and cache, with the traces it must leave.
struct SourceCase {
  bool online;
  bool cachePresent;
  const char* expectedLog;
  bool errorLogged;   // "Failed to config httpGet."
  bool cacheWritten;  // the cache holds the fetched configuration afterwards
};

TEST_F(ProceduresTest, ConfigurationComesFromTheNetworkTheCacheOrNothing) {
  // Both offline rows log "Load local config file."; only the error line tells a usable cache from
  // a missing one.
  const SourceCase cases[] = {
      {true, false, "Load remote config file.", false, true},
      {true, true, "Load remote config file.", false, true},
      {false, true, "Load local config file.", false, false},
      {false, false, "Load local config file.", true, false},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "online " << c.online << " cache " << c.cachePresent);
    // An online round writes the cache, which would otherwise turn up in a later round that
    // expects none.
    fs::remove(CacheFile());
    vhtest::LogCapture log;
    // The previous round used up its answer.
    auth.answers = {true};
    Build(c.online, "", c.cachePresent ? "<config><AndroidKey>cached</AndroidKey></config>" : nullptr);
    RunUntilFinished();
    EXPECT_TRUE(log.Contains(c.expectedLog));
    EXPECT_EQ(log.Contains("Failed to config httpGet."), c.errorLogged);
    EXPECT_EQ(windows.stacks > 0, true);
    if (c.cacheWritten) {
      auto text = vh::StringEncryptFile(vh::GlobalObjects::GetStorePassword()).Load(CacheFile().string());
      ASSERT_TRUE(text);
      // This element is in the fetched body but not in the prepared cache, so in the second row it
      // proves that the old cache was overwritten.
      EXPECT_NE(text->find("AndroidBackendResPath"), std::string::npos);
    }
    if (!c.online && c.cachePresent) {
      // The cached element is AndroidKey; the platform part is added by the lookup.
      EXPECT_EQ(config->GetPlatformString("Key", "none"), "cached");
    }
    EXPECT_TRUE(startup->IsFinished());
    // The tree is destroyed and a frame stepped before the next round builds another under the
    // same names.
    engine::Destroy(global->gameObject());
    frames.Step();
  }
}

TEST_F(ProceduresTest, AnEmptyBackendResPathStartsNoDownloadButTheGameProcedure) {
  vhtest::LogCapture log;
  Build(true, "");
  RunUntilFinished();
  EXPECT_TRUE(log.Contains("backend res url: "));
  // The line above would match a set path too. The absence of this one shows that no download
  // began.
  EXPECT_FALSE(log.Contains("Backend download:"));
  EXPECT_TRUE(log.Contains("Auth begin initial."));
  EXPECT_TRUE(startup->IsFinished());
}

TEST_F(ProceduresTest, ASetBackendResPathStartsTheManifestFetch) {
  vhtest::LogCapture log;
  Build(true, "/res/");
  RunUntilFinished();
  EXPECT_TRUE(log.Contains("backend res url: /res/"));
  // Only the start of the fetch is checked, not its outcome.
  EXPECT_TRUE(log.Contains("Backend download:"));
}

TEST_F(ProceduresTest, ListenersAreRegisteredInTheirFixedOrder) {
  Build(true);
  RunUntilFinished();
  // The test fires the event itself. Each name appears once in the result, so startup had not
  // already fired it.
  hub->OnGameStart();
  // "ghosts" stands fourth although it is a scene component and not made by a factory: the order
  // follows the registration, not where a follower comes from.
  EXPECT_EQ(gFollowCalls,
            (std::vector<std::string>{"achievements", "review", "analytics", "ghosts", "download", "tracker"}));
  EXPECT_EQ(vh::GameProcedureHelper::Get(), game);
  ASSERT_TRUE(game->AchievementFollow());
}

TEST_F(ProceduresTest, CheckingAgainAsksTheBridgeAgainUntilItSucceeds) {
  vhtest::LogCapture log;
  // Two failures open two boxes, each confirmed by the default boxAnswer, and the third call
  // succeeds: three calls, two boxes, two logged failures.
  auth.answers = {false, false, true};
  Build(true);
  RunUntilFinished();
  EXPECT_EQ(auth.initialCalls, 3);
  EXPECT_EQ(windows.boxes, (std::vector<int>{1227, 1227}));
  EXPECT_EQ(log.Count("failed to auth initial."), 2);
  EXPECT_TRUE(log.Contains("Auth initial success."));
  EXPECT_TRUE(game->SdkInitialSuccess());
  EXPECT_TRUE(game->GlobalResIntialSuccess());
}

TEST_F(ProceduresTest, CancelOnTheBoxQuits) {
  auth.answers = {false};
  windows.boxAnswer = false;
  Build(true);
  // Steps by hand because startup never finishes here, and RunUntilFinished would go on to its
  // limit. Ends as soon as quitting is requested, after 600 steps at the latest.
  for (int i = 0; i < 10 * 60 && !engine::Application::quitRequested(); ++i) frames.Step();
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_FALSE(startup->IsFinished());
}

// The switches of one round; each row sets exactly one, so each failure is tested alone.
struct LoadFailureCase {
  bool uiFails;
  bool sceneFails;
  bool holderFails;
};

TEST_F(ProceduresTest, AFailedLoadOrHolderOpensTheOpeningWindowWithoutGlobalResources) {
  const LoadFailureCase cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
  for (const LoadFailureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.uiFails << c.sceneFails << c.holderFails);
    vhtest::LogCapture log;
    windows.uiFails = c.uiFails;
    scene.sceneFails = c.sceneFails;
    scene.holderFails = c.holderFails;
    // The fakes outlive each round, so windows recorded earlier would spoil the count of one
    // below.
    windows.active.clear();
    auth.answers = {true};
    Build(true);
    RunUntilFinished();
    ASSERT_TRUE(startup->IsFinished());
    EXPECT_TRUE(log.Contains("Load game error"));
    // Both helpers stay null whichever part failed: a UI failure alone also leaves the scene side
    // without one.
    EXPECT_EQ(game->GlobalSceneResHelper(), nullptr);
    EXPECT_EQ(game->GlobalUIResHelper(), nullptr);
    // Called directly, since nothing here calls the splash's fade-out function, which leads to Do
    // in the splash test below.
    game->Do();
    ASSERT_EQ(windows.active.size(), 1u);
    EXPECT_EQ(windows.active[0].name, "GlobalOpeningWindow");
    EXPECT_TRUE(std::any_cast<bool>(windows.active[0].params.at(0)));
    // The second parameter is false when the global resources are missing; the splash test sees
    // true after a good load.
    EXPECT_FALSE(std::any_cast<bool>(windows.active[0].params.at(1)));
    engine::Destroy(global->gameObject());
    frames.Step();
  }
}

TEST_F(ProceduresTest, TheSplashGetsPermissionOnceTheGameProcedureHasFinished) {
  vhtest::LogCapture log;
  Build(true);
  // Two frames are enough for the splash to open, while the procedures are still at work.
  frames.StepFrames(2);
  ASSERT_EQ(windows.top.size(), 1u);
  EXPECT_EQ(windows.top[0].name, "StartupWindow");
  // The splash receives a function to poll: it answers Wait during startup and Continue
  // afterwards.
  auto willFadeOut = std::any_cast<vh::WillFadeOutFunc>(windows.top[0].params.at(0));
  EXPECT_EQ(willFadeOut(), vh::WillFadeOutReturn::WFOR_Wait);
  RunUntilFinished();
  // Asked three times on purpose: the answer must stay Continue, while the checks below allow Do
  // to have run only once.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(willFadeOut(), vh::WillFadeOutReturn::WFOR_Continue);
  EXPECT_EQ(log.Count("GameProcedure Do."), 1);
  ASSERT_EQ(windows.active.size(), 1u);
  EXPECT_TRUE(std::any_cast<bool>(windows.active[0].params.at(1)));
  ASSERT_NE(game->GlobalSceneResHelper(), nullptr);
  // The scene-side holder hangs under the scene manager's object, not at the top of the scene.
  EXPECT_EQ(game->GlobalSceneResHelper()->gameObject()->parent(), scene.parent);
  EXPECT_EQ(scene.asked, (std::vector<std::string>{"global/GlobalResHelper"}));
}

}  // namespace
