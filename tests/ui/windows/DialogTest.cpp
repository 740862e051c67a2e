/*
 * Opens dialogs from small templates written by the fixture and checks how they answer, close and
 * queue. Input goes through the scripted driver or the back key, and its effects show up only as
 * the game steps frames. Results are collected in shared lists and counters held by the callbacks,
 * or in the journal of the recording windows. The tests concentrate on callbacks that must run
 * once, even when a second cause to close arrives later.
 */
#include <gmock/gmock.h>

#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Template.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/windows/FrequentlyClickWindow.h"
#include "ui/windows/WindowPopupManager.h"
#include "ui/windows/YesNoMsgBox.h"

namespace {

using ::testing::ElementsAre;
using vhtest::RecordingWindow;

// The fields name the children that serve as buttons. At 160 wide and 200 to either side of the
// middle, they span -280 to -120 and 120 to 280, so a tap on one cannot hit the other.
constexpr const char* kYesNoJson = R"({"name": "YesNoMsgBox", "rect": {},
  "components": [{"type": "YesNoMsgBox", "fields": {"YesButton": "Yes", "NoButton": "No"}}],
  "children": [
    {"name": "Yes", "rect": {"anchoredPosition": [-200, 0], "sizeDelta": [160, 100]},
     "components": [{"type": "Image"}, {"type": "DynamicEventGameObject"}]},
    {"name": "No", "rect": {"anchoredPosition": [200, 0], "sizeDelta": [160, 100]},
     "components": [{"type": "Image"}, {"type": "DynamicEventGameObject"}]}]})";

class DialogTest : public vhtest::WindowFixture {
 protected:
  // Windows are opened by group name, and group "global" is read from bundle "ui_global". The
  // bundles are written here so that they exist before a test opens its first window.
  DialogTest() {
    WriteBundle("ui_global", {{"YesNoMsgBox", kYesNoJson},
                              {"EmptyWindow", R"({"name": "EmptyWindow", "rect": {}, "components": [{"type": "EmptyWindow"}]})"}});
    WriteBundle("ui_scenespritelist",
                {{"FrequentlyClickWindow",
                  R"({"name": "F", "rect": {}, "components": [{"type": "FrequentlyClickWindow"}]})"}});
    WriteBundle("ui_awardpopup", {{"GoldAwardWindow", WindowJson("Gold")}, {"AdTicketAwardWindow", WindowJson("Ads")}});
    answers = std::make_shared<std::vector<bool>>();
  }

  // The callback holds its own share of the list, so it stays valid even if a box calls it late.
  vh::ActionBool Recorder() {
    auto list = answers;
    return vh::ActionBool([list](bool yes) { list->push_back(yes); });
  }
  // The tap is scripted for the next frame and does nothing until frames are stepped. The three
  // frames leave room for the press, the release and the reaction to them.
  void TapChild(engine::GameObject* box, const char* child) {
    driver.TapObject(engine::Time::frameCount() + 1, static_cast<engine::RectTransform*>(box->FindChild(child)->transform()));
    game.StepFrames(3);
  }

  std::shared_ptr<std::vector<bool>> answers;
};

TEST_F(DialogTest, AScriptedTapOnTheYesButtonAnswersTheBoxOnce) {
  engine::GameObject* box = vh::YesNoMsgBox::Show(5, vh::YesNoMsgBox::ButtonStyle::YesNo, Recorder());
  ASSERT_NE(box, nullptr);
  // The reference turns false once the box is destroyed, which the raw pointer cannot show.
  engine::Ref<engine::GameObject> alive(box);
  game.Step();
  TapChild(box, "Yes");
  EXPECT_THAT(*answers, ElementsAre(true));
  EXPECT_FALSE(alive);
  EXPECT_TRUE(active->Stack().empty());
}

TEST_F(DialogTest, YesNoBoxIgnoresTapsAndTheBackKeyDuringItsFadeOut) {
  engine::GameObject* box = vh::YesNoMsgBox::Show(5, vh::YesNoMsgBox::ButtonStyle::OKCancel, vh::YesNoMsgBox::BackgroundStyle::Black,
                                                  vh::YesNoMsgBox::WindowLayerStyle::Top, Recorder());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(windows->TopWindowStack()->Stack().size(), 1u);
  // A long fade keeps the box on screen while more input arrives.
  auto* tween = box->AddComponent<engine::TweenAlpha>();
  tween->duration = 5.0f;
  tween->ignoreTimeScale = true;
  // The box has to hold the slow tween before the first answer, because that answer starts the
  // fade.
  box->GetComponent<vh::YesNoMsgBox>()->TweenAlpha = tween;
  game.Step();
  // This key press gives the one answer, false. The tap on Yes and the second key press fall into
  // the 5 second fade and must add nothing.
  BackKey();
  TapChild(box, "Yes");
  BackKey();
  EXPECT_THAT(*answers, ElementsAre(false));
  // Longer than the whole fade, so the box has closed and an answer repeated on closing would show
  // in the list.
  game.StepSeconds(5.5);
  EXPECT_TRUE(windows->TopWindowStack()->Stack().empty());
  EXPECT_THAT(*answers, ElementsAre(false));
}

TEST_F(DialogTest, EmptyWindowIgnoresTheBackKey) {
  ASSERT_NE(windows->TopWindowStack()->CreateWindow("EmptyWindow", "global", {}), nullptr);
  BackKey();
  EXPECT_EQ(windows->TopWindowStack()->Stack().size(), 1u);
}

TEST_F(DialogTest, FrequentlyClickWindowCallsBackExactlyOnceHoweverItCloses) {
  enum class Close { Timer, BackKey, Release };
  const std::pair<const char*, Close> cases[] = {{"timer", Close::Timer}, {"back key", Close::BackKey}, {"release", Close::Release}};
  for (const auto& [name, how] : cases) {
    // Each case gets a stack of its own, as one of them releases the stack it used.
    vh::WindowStack* stack = windows->CreateWindowStack(true);
    game.Step();
    auto calls = std::make_shared<int>(0);
    ASSERT_NE(stack->CreateWindow(vh::FrequentlyClickWindow::kWindowName, vh::FrequentlyClickWindow::kUIGroup,
                                  {2, vh::Action([calls] { ++*calls; })}),
              nullptr)
        << name;
    engine::Time::SetTimeScale(0.0f);  // the count stands still while the game is paused
    // Three seconds would outlast the count of 2 if it ran in real time.
    game.StepSeconds(3.0);
    EXPECT_EQ(*calls, 0) << name;
    engine::Time::SetTimeScale(1.0f);
    if (how == Close::BackKey) BackKey();
    if (how == Close::Release) stack->Release();
    // In the back key and release cases this also outlasts the timer, so a timer still running
    // after the close would raise the count to 2.
    game.StepSeconds(3.0);
    EXPECT_EQ(*calls, 1) << name;
    EXPECT_TRUE(stack->Stack().empty()) << name;
  }
}

TEST_F(DialogTest, PopupQueueShowsInTurnSkipsFailuresAndGivesTheGoldPopupItsTitle) {
  auto* popups = engine::GameObject::Create("Popups")->AddComponent<vh::WindowPopupManager>();
  popups->GoldTitleTextId = 42;
  using Type = vh::WindowPopupManager::AwardType;
  popups->ShowCommonAwardPopup({Type::Ads, 3, std::any()});
  popups->ShowCommonAwardPopup({Type::Medal, 1, true});  // no such template in the bundle
  popups->ShowCommonAwardPopup({Type::Gold, 100, true});
  // The first popup is shown at once and does not count as queued. The medal still waits here, as
  // its missing template is noticed only when its turn comes.
  EXPECT_EQ(popups->queued(), 2u);
  EXPECT_THAT(RecordingWindow::Journal(), ElementsAre("Ads:OnCreated(2,unset)", "Ads:OnAppearance"));
  RecordingWindow::Journal().clear();
  game.StepSeconds(1.05);
  // One turn passes over the medal and opens the gold popup, which is created before the ads popup
  // leaves. Gold receives 3 parameters where ads received 2, the extra one being the title.
  EXPECT_THAT(RecordingWindow::Journal(),
              ElementsAre("Gold:OnCreated(3,unset)", "Gold:OnAppearance", "Ads:OnDisappearance", "Ads:OnClosed", "Gold:OnAppearance"));
  EXPECT_EQ(popups->queued(), 0u);
  game.StepSeconds(1.05);
  EXPECT_FALSE(popups->hasWindowShow());
  EXPECT_TRUE(active->Stack().empty());
}

TEST_F(DialogTest, TheStartSceneSetsTheGoldTitleOfThePopupManager) {
  // Nothing but the template creates a manager in this test, so the singleton found below must be
  // the instantiated one, with 1203 taken from its fields.
  auto scene = engine::Template::Parse(
      "Start", R"({"name": "Popups", "components": [{"type": "WindowPopupManager", "fields": {"GoldTitleTextId": 1203}}]})");
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(engine::Instantiate(*scene), nullptr);
  ASSERT_NE(vh::WindowPopupManager::GetSingleton(), nullptr);
  EXPECT_EQ(vh::WindowPopupManager::GetSingleton()->GoldTitleTextId, 1203);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0);
}

}  // namespace
