/*
 * Builds the small world the ad tests run in and the configuration text they feed it. The
 * constructor prepares a private directory and the global device and path settings, writes the
 * window bundle, and then creates the global object, the window layer and the manager, because the
 * later parts rely on the earlier ones. The destructor takes back the global provider and the
 * files, so several fixtures can follow one another in one process.
 */
#include "tests/shell/ads/AdsFixture.h"

#include <unistd.h>

#include <atomic>

#include "core/events/GameFollow.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Canvas.h"
#include "shell/ads/AdsRegistration.h"
#include "tests/support/ui/WindowLayer.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace adstest {

namespace fs = std::filesystem;

// The texts are inserted unescaped, so names and ids must not contain XML markup. An entry {"net"}
// takes the defaults and becomes an enabled Ad "net" with rewarded r0 and r1 and interstitial i0.
std::string ConfigXml(const std::vector<Entry>& entries, const std::vector<std::string>& testDevices) {
  std::string xml = "<AdConfig>";
  for (const std::string& device : testDevices) xml += "<TestDevice>" + device + "</TestDevice>";
  for (const Entry& entry : entries) {
    xml += R"(<Ad name=")" + entry.name + R"("><PackageSetting platform="android" area="global" enable=")" +
           (entry.enable ? "true" : "false") + R"("><AppId id="app">)";
    for (const std::string& id : entry.rewarded) xml += R"(<Rewarded id=")" + id + R"("/>)";
    for (const std::string& id : entry.interstitial) xml += R"(<interstitial id=")" + id + R"("/>)";
    xml += "</AppId></PackageSetting></Ad>";
  }
  return xml + "</AdConfig>";
}

AdsFixture::AdsFixture() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test runs apart, and the counter separates fixtures within one
  // process, such as those a table test builds for its cases.
  mRoot = fs::temp_directory_path() / ("vh_shell_ads_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::create_directories(mRoot / "streaming");
  engine::Device::Current().Reset();
  engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
  engine::Application::SetPersistentDataPath((mRoot / "persistent").string());
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);

  engine::Registry& registry = engine::Registry::Default();
  vhtest::RegisterWindowLayer(registry);
  vh::ads::RegisterAdsComponents(registry);
  engine::BundleWriter writer;
  writer.Add("EditorAdvertiserWindow", engine::AssetType::Template,
             R"({"name": "EditorAdvertiserWindow", "rect": {}, "components": [{"type": "EditorAdvertiserWindow", "fields": {"IsFullScreenWindow": true}}]})");
  (void)writer.Write((mRoot / "streaming" / "ui_global").string());

  engine::GameObject* global = engine::GameObject::Create("Global");
  global->AddComponent<vh::GameFollow>();
  // GetSingleton is dereferenced at once, so the GameFollow component has to be added first.
  vh::GameFollow::GetSingleton()->RegisterFollow(follow);
  sound = global->AddComponent<vh::SoundManager>();
  sound->Initial();
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  windows = vhtest::StartWindowLayer(global, canvas).windows;
  windows->CreateWindowStack(true);

  adsObject = engine::GameObject::Create("AdvertisementManager", global);
  manager = adsObject->AddComponent<vh::ads::AdvertisementManager>();
  game.Step();
}

AdsFixture::~AdsFixture() {
  // The provider is static and would outlast this world. It is removed in the body, while the game
  // and its objects still exist.
  vh::ServiceProvider<vh::AdvertisementManager::IAdvertiser>::Uninstall();
  std::error_code error;
  // The overload with an error code does not throw on a file system error, which would end the
  // program from inside a destructor.
  fs::remove_all(mRoot, error);
}

void AdsFixture::SetConfig(const std::string& xml) {
  manager->AdConfig.asset = std::make_shared<engine::TextAsset>("AdConfig", engine::AssetType::Text, xml);
}

// With playAd true, waitOpen is ignored. Otherwise the pointer is captured and read again whenever
// the wait is polled, so the bool must live as long as the hook may be used.
vh::AdvertisementManager::PlayAdFunc AdsFixture::Hook(bool playAd, const bool* waitOpen) {
  return [playAd, waitOpen] {
    if (playAd) return vh::AdvertisementManager::WaitPlayAd(true);
    if (!waitOpen) return vh::AdvertisementManager::WaitPlayAd(false);
    return vh::AdvertisementManager::WaitPlayAd(false, [waitOpen] { return !*waitOpen; });
  };
}

std::vector<std::string> AdsFixture::OpenWindows() const {
  std::vector<std::string> names;
  // Without an active stack the list is empty, so callers need no null check.
  if (vh::WindowStack* stack = windows->ActiveWindowStack())
    for (const auto& info : stack->Stack()) names.push_back(info.mWindowName);
  return names;
}

}  // namespace adstest
