/*
 * These tests run the opening window's login chain from the stored login type or a tapped button,
 * through the account login and the game server's answer, to the point where the game is ready.
 * Each builds its own world and scripts the server's replies, the network and the configuration,
 * as a rule before opening, since opening may start the chain at once. Time moves only when the
 * world is stepped. Results are read from the buttons, the message box ids, the stored login type,
 * the request count and the log. The last tests cover the mainland window and the back key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ConfigManager.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "player/myself/Myself.h"
#include "ui/windows/YesNoMsgBox.h"
#include "tests/shell/opening/LoginChainWorld.h"

namespace {

using vhtest::LoginChainWorld;

std::string StoredType() { return engine::PlayerPrefs::GetString("__LoginType__", "<none>"); }

TEST(LoginChainTest, AStoredLoginTypeLogsInAtOnceAndNoneShowsTheButtons) {
  {
    LoginChainWorld world;
    // Stored before opening, because the window reads it while it opens and starts the login
    // without a tap; the buttons are already hidden before the first step.
    engine::PlayerPrefs::SetString("__LoginType__", "Google");
    world.ScriptLogin("0");
    vh::GlobalOpeningWindow* window = world.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->WaitForLogin());
    EXPECT_FALSE(window->GuestButton->gameObject()->activeSelf());
    EXPECT_TRUE(window->ClickToStart->gameObject()->activeSelf());
    EXPECT_EQ(world.auth->Auth()->GetLoginType(), "Google");
    ASSERT_TRUE(world.StepUntilReady());
    EXPECT_EQ(window->ClickToStart->TextId(), 1040);
  }
  {
    LoginChainWorld world;
    // A login that the service holds but that has no stored type is not taken over: the window
    // logs it out and shows the buttons.
    world.auth->Auth()->SetLoginType("Unknown");  // the service resumed a login nobody chose here
    vh::GlobalOpeningWindow* window = world.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->WaitForLogin());
    EXPECT_EQ(world.auth->Auth()->GetLoginType(), "None");  // logged out
    for (auto* button : {window->GuestButton.get(), window->FackbookButton.get(), window->GoogleButton.get(),
                         window->AppleButton.get()})
      EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FALSE(window->ClickToStart->gameObject()->activeSelf());
    world.StepSeconds(1.0);
    EXPECT_FALSE(window->Ready());
    // Without a tap the chain does not start, so even after a second the game server has not been
    // asked.
    EXPECT_EQ(world.LoginRequests(), 0);
  }
}

// The two flags stand for two start steps in order. If the first fails, box 1128 shows; if only
// the second fails, box 1129 does. Either way one box appears and the login buttons stay hidden.
TEST(LoginChainTest, AFailedStartShowsItsBoxAndGoesNoFurther) {
  for (bool sdkStarted : {false, true}) {
    LoginChainWorld world;
    vh::GlobalOpeningWindow* window = world.Open(sdkStarted, false);
    world.Step();
    EXPECT_EQ(world.messageBoxes, std::vector<int>{sdkStarted ? 1129 : 1128});
    EXPECT_FALSE(window->GuestButton->gameObject()->activeSelf());
    EXPECT_TRUE(window->ClickToStart->gameObject()->activeSelf());
  }
}

// Both codes bring the buttons back, but 2104 does so without a message while 17 shows box 1131.
TEST(LoginChainTest, AFailedAccountLoginBringsTheButtonsBackWithABoxUnlessQuiet) {
  for (std::int64_t code : {2104, 17}) {
    LoginChainWorld world;
    world.UseLiveBridge();
    world.sdk->Script("login", "OnAccountLoginError", "{\"errorCode\":" + std::to_string(code) + "}");
    vh::GlobalOpeningWindow* window = world.Open();
    vhtest::OpeningWorld::Tap(window->FackbookButton.get());
    // The type is stored at the tap, before the answer is known. The failure removes it again; if
    // it stayed, the next start would log in with it at once instead of showing the buttons.
    EXPECT_EQ(StoredType(), "Facebook");
    world.StepSeconds(0.5);
    EXPECT_FALSE(window->WaitForLogin());
    EXPECT_TRUE(window->GuestButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->AppleButton->gameObject()->activeSelf());  // the live bridge offers no Apple login
    EXPECT_EQ(StoredType(), "<none>");
    EXPECT_EQ(world.messageBoxes, code == 2104 ? std::vector<int>{} : std::vector<int>{1131});
  }
}

// A success or a refused session ends the chain after one request. A transport error or another
// error id is tried again, up to three requests in all, and then box 1137 shows and the game is
// played offline. Without a network no request is made, but the same box shows.
TEST(LoginChainTest, TheChainEndsByTheGameServersAnswer) {
  struct Case {
    std::string name;
    bool reachable;
    std::vector<std::pair<std::string, std::string>> replies;  // error id, transport error
    int requests;
    bool online;
    std::vector<int> boxes;
    std::string storedType;
  };
  const std::vector<Case> cases = {
      {"success", true, {{"0", ""}}, 1, true, {}, "Guest"},
      {"refused session", true, {{"FailedLoginAuth", ""}}, 1, false, {}, "Guest"},
      {"no internet", false, {}, 0, false, {1137}, "Guest"},
      {"one failure", true, {{"", "timeout"}, {"0", ""}}, 2, true, {}, "Guest"},
      {"three failures", true, {{"", "timeout"}, {"ServerBusy", ""}, {"", "timeout"}}, 3, false, {1137}, "Guest"},
  };
  for (const Case& c : cases) {
    LoginChainWorld world;
    if (!c.reachable) world.opening.net.SetOffline();
    // The replies are used up in order, one for each request.
    for (const auto& [errorId, netError] : c.replies) world.ScriptLogin(errorId, netError);
    vh::GlobalOpeningWindow* window = world.Open();
    vhtest::OpeningWorld::Tap(window->GuestButton.get());
    ASSERT_TRUE(world.StepUntilReady()) << c.name;
    EXPECT_EQ(world.LoginRequests(), c.requests) << c.name;
    vh::Myself& myself = world.players.myself();
    EXPECT_EQ(myself.UserId, vhtest::kOfflineAccount) << c.name;
    EXPECT_EQ(myself.Online, c.online) << c.name;
    EXPECT_EQ(world.follow->onlineAtOpening, std::vector<bool>{false}) << c.name;  // still false inside ReadyToStart
    EXPECT_EQ(world.messageBoxes, c.boxes) << c.name;
    // Unlike a failed account login, a failure at the game server keeps the stored type.
    EXPECT_EQ(StoredType(), c.storedType) << c.name;
    // The player's tasks run in every case, offline ones included.
    EXPECT_TRUE(myself.TasksRunning()) << c.name;
    if (c.name == "refused session") {
      EXPECT_FALSE(world.auth->Auth()->IsLoginSuccessed());  // logged out of the service, played offline
    }
    if (c.name == "no internet") {
      EXPECT_TRUE(world.opening.net.log.Contains("play game without net!"));
    }
  }
}

TEST(LoginChainTest, RetriesWaitTheirTimeApartAndTheGameServersOfflineSwitchPlaysOffline) {
  {
    LoginChainWorld world;
    for (int i = 0; i < 3; ++i) world.ScriptLogin("", "timeout");
    vh::GlobalOpeningWindow* window = world.Open();
    vhtest::OpeningWorld::Tap(window->GuestButton.get());
    // The requests counted after 1.0, 3.5, 5.5 and 7.0 seconds are 1, 2, 2 and 3. The second is
    // thus sent between 1.0 and 3.5 seconds and the third between 5.5 and 7.0, so neither retry
    // follows its failure at once.
    world.StepSeconds(1.0);
    EXPECT_EQ(world.LoginRequests(), 1);
    world.StepSeconds(2.5);
    EXPECT_EQ(world.LoginRequests(), 2);
    world.StepSeconds(2.0);
    EXPECT_EQ(world.LoginRequests(), 2);
    world.StepSeconds(1.5);
    EXPECT_EQ(world.LoginRequests(), 3);
    ASSERT_TRUE(world.StepUntilReady());
    // Each failure writes a line of its own, the last included, though no retry follows it.
    EXPECT_EQ(world.opening.net.log.Count("Failed to login game server. count:"), 3);
    EXPECT_TRUE(world.opening.net.log.Contains("Failed to login game server. count:2 netError:"));
    EXPECT_EQ(world.messageBoxes, std::vector<int>{1137});
  }
  {
    LoginChainWorld world;
    // With this switch on, the chain asks the server nothing and ends as it does without a
    // network, with box 1137.
    world.server->Offline = true;
    vh::GlobalOpeningWindow* window = world.Open();
    vhtest::OpeningWorld::Tap(window->GuestButton.get());
    ASSERT_TRUE(world.StepUntilReady());
    EXPECT_EQ(world.LoginRequests(), 0);
    EXPECT_EQ(world.messageBoxes, std::vector<int>{1137});
  }
}

// Both runs log in online and differ only in where the configuration came from; with the local one
// the store is left alone, yet the opening still gets ready.
TEST(LoginChainTest, TheStoreStartsOnlyOnlineWithAConfigurationFromTheNetwork) {
  for (auto source : {vh::ConfigManager::SourceType::Local, vh::ConfigManager::SourceType::Net}) {
    LoginChainWorld world;
    world.opening.config->SetLoadSourceType(source);
    world.ScriptLogin("0");
    vh::GlobalOpeningWindow* window = world.Open();
    vhtest::OpeningWorld::Tap(window->GuestButton.get());
    ASSERT_TRUE(world.StepUntilReady());
    const bool started = source == vh::ConfigManager::SourceType::Net;
    EXPECT_EQ(world.auth->Auth()->IsPayInitSuccessed(), started);
    EXPECT_EQ(world.opening.net.log.Contains("pay initial success."), started);
  }
}

// The first tap decides. The Google tap would otherwise change the login type, and either extra
// tap could start a second chain, which would show as a second login line or request.
TEST(LoginChainTest, SecondTapsOnTheLoginButtonsAreIgnored) {
  LoginChainWorld world;
  world.ScriptLogin("0");
  vh::GlobalOpeningWindow* window = world.Open();
  vhtest::OpeningWorld::Tap(window->GuestButton.get());
  vhtest::OpeningWorld::Tap(window->GoogleButton.get());
  vhtest::OpeningWorld::Tap(window->GuestButton.get());
  ASSERT_TRUE(world.StepUntilReady());
  EXPECT_EQ(world.opening.net.log.Count("Auth login success."), 1);
  EXPECT_EQ(world.LoginRequests(), 1);
  EXPECT_EQ(world.auth->Auth()->GetLoginType(), "Guest");
}

// A forced update shows the notice and holds back the login buttons. An optional one shows the
// notice with the buttons active as well, and the value 0 shows no notice.
TEST(LoginChainTest, TheUpdateNoticesDecideWhetherTheOpeningGoesOn) {
  struct Case {
    std::string config;
    bool notice;
    bool goesOn;
  };
  for (const Case& c : {Case{"<ForceUpdate>1</ForceUpdate><UpdateUrl>https://example.invalid/u</UpdateUrl>", true, false},
                        Case{"<Update>1</Update>", true, true}, Case{"<Update>0</Update>", false, true}}) {
    LoginChainWorld world;
    // Set before opening, since the window decides on the notice from this configuration.
    world.opening.Configure(c.config);
    vh::GlobalOpeningWindow* window = world.Open();
    world.Step();
    const std::vector<std::string> windows = world.opening.ActiveWindows();
    EXPECT_EQ(std::find(windows.begin(), windows.end(), "UpdateWindow") != windows.end(), c.notice) << c.config;
    EXPECT_EQ(window->GuestButton->gameObject()->activeSelf(), c.goesOn) << c.config;
  }
}

TEST(LoginChainTest, MissingMusicSkipsOnlyTheMusic) {
  LoginChainWorld world;
  vh::GlobalOpeningWindow* window = world.Open();  // the template names a clip the demo does not hold
  ASSERT_NE(window, nullptr);
  // A sound id of 0 means that nothing is playing; the missing clip must not stop the steps that
  // follow it.
  EXPECT_EQ(window->BGM, 0);
  EXPECT_TRUE(window->GuestButton->gameObject()->activeSelf());
  vhtest::OpeningWorld::Tap(window->GuestButton.get());
  world.ScriptLogin("0");
  EXPECT_TRUE(world.StepUntilReady());
}

// Both windows get the same account answers after a Guest tap. The global one goes on to check for
// a restore, and the stored type ends as Facebook, the bound account "fb_9" being reported; the
// mainland one skips that check and keeps Guest.
TEST(MainlandOpeningTest, TheTwinKeepsTheStoredTypeAsksForNoRestoreAndShowsTheBridgesOwnMessage) {
  for (const std::string mode : {"global", "mainland"}) {
    LoginChainWorld world;
    world.UseLiveBridge();
    world.sdk->Script("login", "OnAccountLoginSuccess", R"({"mrid":"mr-9","session_key":"k-9","account_type":"express"})");
    world.sdk->Script("getBindSocialInfo", "OnAccountGetBindInfoSucess", R"({"platform_ids":["fb_9"]})");
    world.ScriptLogin("0");
    // Held as the shared base type, so the tap and the checks below serve both windows.
    vh::OpeningWindowBase* window = nullptr;
    if (mode == "global") {
      window = world.Open();
    } else {
      vh::OpeningWindow* mainland = world.OpenMainland();
      ASSERT_NE(mainland, nullptr);
      EXPECT_TRUE(mainland->WeiXinButton->gameObject()->activeSelf());
      EXPECT_FALSE(mainland->AppleButton->gameObject()->activeSelf());  // the live bridge offers no Apple login
      window = mainland;
    }
    vhtest::OpeningWorld::Tap(window->GuestButton.get());
    ASSERT_TRUE(world.StepUntilReady()) << mode;
    EXPECT_EQ(world.players.myself().UserId, "mr-9");
    EXPECT_EQ(StoredType(), mode == "global" ? "Facebook" : "Guest");
    EXPECT_EQ(world.opening.net.log.Contains("begin check restore."), mode == "global");
  }
  LoginChainWorld world;
  world.UseLiveBridge();
  // Code 17 is the one that gives box 1131 in the global window, which makes the two ways of
  // reporting a failure comparable.
  world.sdk->Script("login", "OnAccountLoginError", "{\"errorCode\":17}");
  vh::OpeningWindow* mainland = world.OpenMainland();
  vhtest::OpeningWorld::Tap(mainland->WeiXinButton.get());
  world.StepSeconds(0.5);
  EXPECT_TRUE(world.messageBoxes.empty());  // no box 1131: the message goes to a text box
  EXPECT_TRUE(world.opening.windows->TopWindowStack()->Stack().size() == 1u &&
              world.opening.windows->TopWindowStack()->Stack().back().mWindowName == "MsgTextBox");
  EXPECT_TRUE(mainland->GuestButton->gameObject()->activeSelf());
}

// A mark set by the first back press makes the second do nothing while the box is open. Answering
// No clears it without asking the application to quit, so the third press opens a box again.
TEST(LoginChainTest, TheBackKeyOpensOneQuitBoxAtATime) {
  LoginChainWorld world;
  vh::GlobalOpeningWindow* window = world.Open();
  window->OnBackClick();
  window->OnBackClick();
  world.Step();
  // A reference to the live stack, read after a step so that the box has been opened.
  const auto& top = world.opening.windows->TopWindowStack()->Stack();
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top.back().mWindowName, "YesNoMsgBox");
  auto* box = dynamic_cast<vh::YesNoMsgBox*>(top.back().mWindowInstantiate.get());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ContentText->TextId(), 1115);
  vhtest::OpeningWorld::Tap(box->NoButton.get());
  // The answered box needs time to close; the final count of one then stands for the new box
  // alone.
  world.StepSeconds(1.0);
  EXPECT_FALSE(engine::Application::quitRequested());
  window->OnBackClick();  // the answer cleared the mark
  world.Step();
  EXPECT_EQ(world.opening.windows->TopWindowStack()->Stack().size(), 1u);
}

}  // namespace
