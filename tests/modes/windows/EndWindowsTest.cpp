/*
 * Opens the windows that end or interrupt a mode and checks where their buttons lead: to a revive,
 * an award, another scene or back to play. Advert results are scripted on a fake advertiser, and
 * scene changes are recorded by a probe that must exist before the click. A window that closes is
 * gone after the next frame at the earliest checked point, so the tests hold a Ref, step once and
 * then ask whether it is still alive. The coin game and the notice that closes by itself are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/windows/AllFountOutWindow.h"
#include "modes/windows/FailedWindow.h"
#include "modes/windows/GamePlayWindow.h"
#include "modes/windows/SetupMenuWindow.h"
#include "modes/windows/SetupMenuWindowMini.h"
#include "platform/loop/Time.h"
#include "scene/data/SceneData.h"
#include "tests/support/modes/ModePlay.h"
#include "tests/support/scene/SelectorSwitchProbe.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::FakeAdvertiser;
using vhtest::ModePlay;

// Returns the bare object, and the caller fetches the component it needs. The order and types of
// the values in params must match what the named window reads.
engine::GameObject* Open(ModePlay& f, const std::string& name, const vh::WindowParams& params,
                         const std::string& group = "scenespritelist") {
  return f.scene.windows->ActiveWindowStack()->CreateWindow(name, group, params);
}

TEST(FailedWindowTest, WithoutAReviveOnlyTheWayOutIsLeft) {
  for (bool back : {false, true}) {
    ModePlay f;
    vhtest::SelectorSwitchProbe selector;
    // Empty params carry no revive action, and that is what hides the advert button.
    engine::GameObject* object = Open(f, "FailedWindow", {});
    auto* window = object->GetComponent<vh::FailedWindow>();
    EXPECT_FALSE(window->AdvertisementButton->gameObject()->activeSelf());
    // The Ref turns false once the object is destroyed. The plain window pointer must not be used
    // after the step below.
    engine::Ref<engine::GameObject> alive(object);
    if (back) window->OnBackClick();
    else vhtest::Click(window->ExitButton.get());
    f.scene.game.Step();
    EXPECT_FALSE(alive);
    // Both the back key and the exit button must give exactly one switch, to the same place.
    EXPECT_EQ(selector.switches, std::vector<std::string>{"MainWindow:0:0"});
  }
}

TEST(FailedWindowTest, TheReviveFollowsAGivenAdvertOnly) {
  struct Case {
    FakeAdvertiser::Script script;
    int revived;
    bool open;
    std::vector<int> messages;
  };
  // An advert seen to its reward revives and closes the window. One closed early leaves the window
  // open without a message. A refused one leaves it open and shows message 1047.
  for (const Case& c : {Case{FakeAdvertiser::Script::Given, 1, false, {}}, Case{FakeAdvertiser::Script::CloseOnly, 0, true, {}},
                        Case{FakeAdvertiser::Script::Refuse, 0, true, {1047}}}) {
    ModePlay f;
    f.scene.advertiser.script = c.script;
    int revived = 0;
    engine::GameObject* object = Open(f, "FailedWindow", {vh::Action([&revived] { ++revived; })});
    auto* window = object->GetComponent<vh::FailedWindow>();
    EXPECT_TRUE(window->AdvertisementButton->gameObject()->activeSelf());
    engine::Ref<engine::GameObject> alive(object);
    vhtest::Click(window->AdvertisementButton.get());
    f.scene.game.Step();
    EXPECT_EQ(revived, c.revived);
    EXPECT_EQ(static_cast<bool>(alive), c.open);
    EXPECT_EQ(f.MessageIds(), c.messages);
    // The tracking event is tied to the revive and not to the tap: an advert that was refused or
    // closed early records nothing.
    EXPECT_EQ(f.scene.follow->Count("watchad:11:none"), c.revived);
  }
}

TEST(SetupMenuTest, TheTitleAndTheExitFollowTheMissionsLeft) {
  struct Case {
    int left;
    int found;
    int titleId;
    std::vector<std::string> titleParams;
    bool result;
  };
  // With 2 left the title is text 1018 with "2" filled in, and the exit leaves the scene. With 0
  // left the title is 1019, and the exit opens the award if something was found (3) but leaves the
  // scene if nothing was (0).
  for (const Case& c : {Case{2, 1, 1018, {"2"}, false}, Case{0, 3, 1019, {}, true}, Case{0, 0, 1019, {}, false}}) {
    ModePlay f;
    vhtest::SelectorSwitchProbe selector;
    auto row = f.scene.Row({});
    vh::SceneData* data = f.scene.Record(*row);
    // The values are an empty first entry, the missions left, the number found and the scene data.
    // The row that the data was made from stays in scope for the whole case.
    engine::GameObject* object = Open(f, "SetupMenuWindow", {std::any{}, c.left, c.found, data});
    auto* menu = object->GetComponent<vh::SetupMenuWindow>();
    EXPECT_EQ(menu->TitleTextbox->TextId(), c.titleId);
    if (!c.titleParams.empty()) {
      EXPECT_EQ(menu->TitleTextbox->Params(), c.titleParams);
    }
    EXPECT_EQ(menu->ImageCompleted->activeSelf(), c.left <= 0);
    EXPECT_EQ(menu->ImageImcomplete->activeSelf(), c.left > 0);
    vhtest::Click(menu->ExitButton.get());
    f.scene.game.Step();
    EXPECT_EQ(ModePlay::Opened("MoonAwardWindow"), c.result ? 1 : 0);
    // The award and the scene switch exclude each other: an exit that opens the award must not
    // switch as well.
    EXPECT_EQ(selector.switches.size(), c.result ? 0u : 1u);
  }
}

TEST(SetupMenuTest, TheMiniMenuAnswersBackOrExitOnce) {
  struct Case {
    const char* control;
    std::vector<bool> answers;
  };
  // The answer is true for the exit button and false for both the back button and the back key.
  for (const Case& c : {Case{"Back", {false}}, Case{"Exit", {true}}, Case{"key", {false}}}) {
    ModePlay f;
    std::vector<bool> answers;
    engine::GameObject* object = Open(f, "SetupMenuWindowMini", {vh::ActionBool([&answers](bool exit) { answers.push_back(exit); })});
    auto* menu = object->GetComponent<vh::SetupMenuWindowMini>();
    const std::string control = c.control;
    if (control == "Back") vhtest::Click(menu->BackButton.get());
    else if (control == "Exit") vhtest::Click(menu->ExitButton.get());
    else menu->OnBackClick();
    // A second back key before the next frame, when the window has already answered, must add
    // nothing to the list.
    menu->OnBackClick();
    f.scene.game.Step();
    EXPECT_EQ(answers, c.answers) << control;
  }
}

TEST(CoinGameTest, TapsCountToTheCapAndAtMostTenEffectsLive) {
  struct Case {
    int cap;
    int taps;
    const char* shown;
  };
  // 12 taps under a cap of 30 give 12 coins. Under a cap of 5 they give 5, although all 12 taps
  // still make a pop-up text.
  for (const Case& c : {Case{30, 12, "12"}, Case{5, 12, "5"}}) {
    ModePlay f({.gamePlayCoinNum = c.cap});
    vh::GamePlayWindow* game = vh::GamePlayWindow::ShowGamePlayWindow();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GroupName(), "ui_global");
    for (int i = 0; i < c.taps; ++i) vhtest::Click(game->GamePlay.get());
    EXPECT_EQ(game->CoinNum(), std::stoi(c.shown));
    EXPECT_EQ(game->Num->text(), c.shown);
    // 12 taps leave 10 effects in both cases, so this limit does not depend on the coin cap.
    EXPECT_EQ(game->EffectNode->transform()->childCount(), 10);
    EXPECT_EQ(game->PopTextNode->transform()->childCount(), c.taps) << "pop-up texts are never removed";
    EXPECT_FALSE(game->Tips->activeSelf());
  }
}

TEST(CoinGameTest, GameOverHidesThePlayAndShowsTheAdvertPanelOnlyWithAnAdvert) {
  for (bool hasAd : {false, true}) {
    ModePlay f;
    vh::GamePlayWindow* game = vh::GamePlayWindow::ShowGamePlayWindow();
    // The play area, effects and pop-up texts go away in both cases. The flag decides only whether
    // the panel appears.
    game->OnGameOver(hasAd);
    EXPECT_FALSE(game->GamePlay->activeSelf());
    EXPECT_FALSE(game->EffectNode->activeSelf());
    EXPECT_FALSE(game->PopTextNode->activeSelf());
    EXPECT_EQ(game->GameOver->activeSelf(), hasAd);
  }
}

TEST(AllFoundNoticeTest, IgnoresTheBackKeyAndClosesAfterTwoRealSecondsEvenWhilePaused) {
  ModePlay f;
  int closed = 0;
  engine::GameObject* object = Open(f, "AllFoundOutWindow", {vh::Action([&closed] { ++closed; })});
  engine::Ref<engine::GameObject> alive(object);
  // The notice must outlive this key press. If it were obeyed, the check after 1.9 s would find
  // the window gone.
  object->GetComponent<vh::AllFountOutWindow>()->OnBackClick();
  // With game time stopped, the close below can only come from real time: 1.9 s is short of the 2
  // s and 2.1 s is past them.
  engine::Time::SetTimeScale(0.0f);
  f.scene.game.StepSeconds(1.9);
  EXPECT_TRUE(alive);
  f.scene.game.StepSeconds(0.2);
  // The scale is put back before the last checks, so it is restored even when one of them fails.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(closed, 1);
}

}  // namespace
