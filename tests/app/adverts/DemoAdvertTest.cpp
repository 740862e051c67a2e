/*
 * Plays one rewarded advert through the editor advertiser in the real start scene and checks the
 * callback states, the muting and the window stack along the way. The fixture gives the test its
 * own data folder and a copy of the streaming assets, and registers the startup services before
 * the scene loads.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/StartScene.h"
#include "core/advert/AdvertisementManager.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "shell/ads/AdvertisementManager.h"
#include "shell/platform/ShellStartupServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

namespace fs = std::filesystem;
using State = vh::AdvertisementManager::ShowAdCallbackState;

class DemoAdvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Device::Current().Reset();
    // The process id keeps test processes that run at the same time out of each other's folders.
    mRoot = fs::temp_directory_path() / ("vh_demo_advert_" + std::to_string(::getpid()));
    fs::remove_all(mRoot);
    fs::create_directories(mRoot / "data");
    fs::copy(VH_STREAMING_ASSETS, mRoot / "streaming", fs::copy_options::recursive);
    engine::Application::SetPersistentDataPath((mRoot / "data").string());
    engine::Application::SetStreamingAssetsPath((mRoot / "streaming").string());
    vh::IStartupServices::Register(&mServices);
  }
  // The services are unregistered before the fixture destroys them, so no pointer to a dead object
  // stays behind. The error code overload keeps a failed removal from throwing.
  void TearDown() override {
    vh::IStartupServices::Register(nullptr);
    std::error_code error;
    fs::remove_all(mRoot, error);
  }

  // Window names on the active stack from bottom to top, so back() is the top window.
  std::vector<std::string> ActiveWindows() const {
    std::vector<std::string> names;
    for (const auto& info : vh::WindowManager::GetSingleton()->ActiveWindowStack()->Stack()) names.push_back(info.mWindowName);
    return names;
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  fs::path mRoot;

 private:
  vh::ShellStartupServices mServices;
};

TEST_F(DemoAdvertTest, TheEditorAdvertiserShowsTheTestAdvertForARewardedOffer) {
  ASSERT_TRUE(vh::app::LoadStartScene(VH_START_SCENE));
  game.StepFrames(1200);
  // Two classes share this name: the one in vh::ads holds the advertiser, while the offer below
  // goes through the one in vh.
  auto* manager = vh::ads::AdvertisementManager::GetSingleton();
  ASSERT_NE(manager, nullptr);
  // The login chain makes this call after the offline login; without a login the test does.
  if (!manager->AdInitialied()) (void)manager->InitialAd([] { return vh::AdvertisementManager::WaitPlayAd(true); });
  ASSERT_NE(manager->Advertiser(), nullptr);
  EXPECT_EQ(manager->Advertiser()->AdName(), "editor");
  EXPECT_TRUE(log.Contains("AdSystem select: editor"));
  game.StepFrames(2);

  std::vector<State> states;
  ASSERT_TRUE(vh::AdvertisementManager::ShowADByAdTicked(
      vh::AdvertisementManager::kRewardedAd, [&states](State state, const std::string&, const std::string&) { states.push_back(state); }));
  vh::SoundManager* sound = vh::SoundManager::GetSingleton();
  ASSERT_NE(sound, nullptr);
  // The sound is muted as soon as the offer is accepted, one frame before the advert window is
  // expected.
  EXPECT_TRUE(sound->Mute());
  // Taken before the advert window opens, to compare with the stack after it closes.
  const std::vector<std::string> before = ActiveWindows();
  game.Step();
  ASSERT_FALSE(ActiveWindows().empty());
  EXPECT_EQ(ActiveWindows().back(), "EditorAdvertiserWindow");
  EXPECT_EQ(states, (std::vector<State>{State::Open}));

  // The advert runs its course in this time: the reward comes before the close, and the sound
  // returns.
  game.StepSeconds(2.05);
  EXPECT_EQ(std::vector<State>(states.begin(), states.begin() + 3), (std::vector<State>{State::Open, State::Given, State::Close}));
  EXPECT_FALSE(sound->Mute());
  // The window leaves the stack one frame later.
  game.Step();
  EXPECT_EQ(ActiveWindows(), before);
}

}  // namespace
