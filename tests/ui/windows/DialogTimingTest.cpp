/*
 * Checks when the shared dialogs accept input, fade, close and call back, and whether each wait
 * follows real time or game time. Most tests pause the game by setting the time scale to 0 and go
 * on stepping it, so whatever still advances runs in real time. Times are probed just before and
 * just after a limit. A box is held by a reference that turns false once it is destroyed, which
 * separates the start of a fade from the close, and a shared counter shows how often the callback
 * ran.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "platform/object/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/windows/ItemGetWindow.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/MsgTextBox.h"
#include "ui/windows/WumiMsgBox.h"
#include "ui/windows/YesNoMsgBox.h"

namespace {

using ::testing::ElementsAre;
using vhtest::RecordingWindow;

// The shared dialogs and the item window as the demo content builds them, on a paused game
// where a case asks for it.
class DialogTimingTest : public vhtest::WindowFixture {
 protected:
  DialogTimingTest() {
    WriteContentBundle("global", {"MsgBox", "MsgTextBox", "WumiMsgBox", "YesNoMsgBox"});
    WriteContentBundle("awardpopup", {"ItemGetWindow"});
    WriteBundle("ui_test", {{"Below", WindowJson("Below")}});
    calls = std::make_shared<int>(0);
  }
  // The time scale is global, so a test that ends paused would otherwise leave the next one paused
  // too.
  ~DialogTimingTest() override { engine::Time::SetTimeScale(1.0f); }

  // The counter is shared with the callback, so it outlives a box that calls back late.
  vh::Action Counter() {
    auto count = calls;
    return vh::Action([count] { ++*count; });
  }
  // Walks down one name at a time. For "Panel/Yes" the first slash is at 5, giving "Panel" and a
  // new start of 6; no slash follows, so the end is 9, giving "Yes" and a start of 10, which ends
  // the loop. A missing child ends the walk with null.
  static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::GameObject* at = root;
    for (std::size_t start = 0; at && start <= path.size();) {
      const std::size_t slash = std::min(path.find('/', start), path.size());
      at = at->FindChild(path.substr(start, slash - start));
      start = slash + 1;
    }
    return at;
  }
  void Tap(engine::GameObject* root, const std::string& path) {
    engine::GameObject* target = Child(root, path);
    // A failed assertion leaves only this helper; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(target, nullptr) << path;
    driver.TapObject(engine::Time::frameCount() + 1, static_cast<engine::RectTransform*>(target->transform()));
    game.StepFrames(3);
  }
  static void Pause() { engine::Time::SetTimeScale(0.0f); }
  // Tells a fade-out from a fade-in by the direction, as both use the same tween. A box without a
  // tween, or with one that has finished and been disabled, does not count as fading.
  static bool Fading(engine::GameObject* box) {
    auto* tween = box->GetComponent<engine::TweenAlpha>();
    return tween && tween->enabled() && tween->direction() == engine::UITweener::Direction::Reverse;
  }

  std::shared_ptr<int> calls;
};

TEST_F(DialogTimingTest, MsgBoxFadesAfterTwoRealSecondsWhilePausedAndCallsBackWhenGone) {
  Pause();
  engine::Ref<engine::GameObject> box(vh::MsgBox::Show(5, Counter()));
  ASSERT_TRUE(box);
  // Together with the next step this brackets the 2 second limit: still at 1.9 seconds, fading at
  // 2.1.
  game.StepSeconds(1.9);
  EXPECT_FALSE(Fading(box.get()));
  game.StepSeconds(0.2);
  ASSERT_TRUE(box);
  EXPECT_TRUE(Fading(box.get()));
  // Read about 0.1 seconds into the fade, so a value near 1 or 0 would mean that it had not
  // started from the shown box or had jumped to its end.
  const float alpha = box->GetComponent<engine::CanvasGroup>()->alpha();
  EXPECT_GT(alpha, 0.1f) << "the fade runs from the shown box down";
  EXPECT_LT(alpha, 0.9f) << ::testing::PrintToString(log.Messages());
  EXPECT_EQ(*calls, 0) << "the callback waits for the close, not the fade";
  game.StepSeconds(0.3);
  EXPECT_FALSE(box);
  EXPECT_EQ(*calls, 1);
  EXPECT_TRUE(active->Stack().empty());
}

TEST_F(DialogTimingTest, TheBackKeyOnAToastIsSwallowedAndDoesNotReachTheWindowBelow) {
  const std::pair<const char*, std::function<engine::GameObject*(vh::Action)>> boxes[] = {
      {"MsgBox", [](vh::Action done) { return vh::MsgBox::Show(5, std::move(done)); }},
      {"MsgTextBox", [](vh::Action done) { return vh::MsgTextBox::Show("Saved.", std::move(done)); }},
  };
  for (const auto& [name, open] : boxes) {
    // A fresh stack per box keeps the expected size at 2, the window below and the toast. The
    // counter is reset after the step, so a callback from the previous box closing is not counted
    // here.
    vh::WindowStack* stack = windows->CreateWindowStack(true);
    game.Step();  // the previous case's box closes with its stack
    *calls = 0;
    stack->CreateWindow("Below", "test", {});
    engine::Ref<engine::GameObject> box(open(Counter()));
    ASSERT_TRUE(box) << name;
    // Opening the two windows writes to the journal as well. Once it is cleared, an entry can only
    // mean that the key press reached the window below.
    RecordingWindow::Journal().clear();
    BackKey();
    EXPECT_TRUE(box) << name;
    EXPECT_TRUE(RecordingWindow::Journal().empty()) << name;
    EXPECT_EQ(stack->Stack().size(), 2u) << name;
    EXPECT_EQ(*calls, 0) << name;
  }
}

TEST_F(DialogTimingTest, MsgTextBoxTakesTapsOnlyAfterItsDelayInRealTimeAndNeverClosesByItself) {
  Pause();
  engine::Ref<engine::GameObject> box(vh::MsgTextBox::Show("Line one\nLine two", Counter()));
  ASSERT_TRUE(box);
  EXPECT_EQ(box->GetComponent<vh::MsgTextBox>()->MsgText->text(), "Line one\nLine two");
  game.StepSeconds(1.0);
  // This tap falls within the delay and is dropped, not kept for later: the box is still not
  // fading 10 seconds on.
  Tap(box.get(), "Background");
  EXPECT_FALSE(Fading(box.get()));
  game.StepSeconds(10.0);
  ASSERT_TRUE(box);
  EXPECT_FALSE(Fading(box.get()));
  Tap(box.get(), "Background");
  EXPECT_TRUE(Fading(box.get()));
  Tap(box.get(), "Background");  // a second tap while fading changes nothing
  // The two taps have already stepped 6 frames of the fade, and this covers the rest of it.
  game.StepSeconds(0.3);
  EXPECT_FALSE(box);
  EXPECT_EQ(*calls, 1);
}

TEST_F(DialogTimingTest, WumiMsgBoxWaitsGameTimeForTapsAndClosesAtOnce) {
  Pause();
  engine::Ref<engine::GameObject> box(vh::WumiMsgBox::Show(7, Counter()));
  ASSERT_TRUE(box);
  // A wait in real time would be over after these 3 seconds, and the tap that follows would close
  // the box.
  game.StepSeconds(3.0);
  Tap(box.get(), "Background");  // the game-time wait stands still while paused
  EXPECT_TRUE(box);
  EXPECT_EQ(*calls, 0);
  engine::Time::SetTimeScale(1.0f);
  // Only this second of running game counts towards the wait. The box is then gone within the
  // tap's three frames, without a fade.
  game.StepSeconds(1.05);
  Tap(box.get(), "Background");
  EXPECT_FALSE(box);
  EXPECT_EQ(*calls, 1);
}

TEST_F(DialogTimingTest, WumiMsgBoxCallsBackOnTheBackKeyAtOnceButNotWhenItsStackIsReleased) {
  Pause();
  engine::Ref<engine::GameObject> byKey(vh::WumiMsgBox::Show(7, Counter()));
  BackKey();
  EXPECT_FALSE(byKey);
  EXPECT_EQ(*calls, 1);

  // The second box shares the counter with the first, so a count that stays at 1 shows that the
  // release made no call.
  engine::Ref<engine::GameObject> released(vh::WumiMsgBox::Show(7, Counter()));
  ASSERT_TRUE(released);
  active->Release();
  game.Step();
  EXPECT_FALSE(released);
  EXPECT_EQ(*calls, 1);
}

TEST_F(DialogTimingTest, YesNoMsgBoxButtonTextsFollowTheStyle) {
  using Style = vh::YesNoMsgBox::ButtonStyle;
  using Bg = vh::YesNoMsgBox::BackgroundStyle;
  using Layer = vh::YesNoMsgBox::WindowLayerStyle;
  // The parameters are the content text, style, background and callback, followed by optional
  // texts for yes and no. The last case leaves those two out and so expects the ids already set in
  // the template.
  struct Case {
    const char* name;
    vh::WindowParams params;
    int yes, no;
  };
  const Case cases[] = {
      {"yes and no", {3, Style::YesNo, Bg::Black, vh::ActionBool{}}, 1077, 1078},
      {"ok and cancel", {3, Style::OKCancel, Bg::Window, vh::ActionBool{}}, 1079, 1080},
      {"custom texts", {3, Style::Customize, Bg::Black, vh::ActionBool{}, 21, 22}, 21, 22},
      {"custom without texts keeps the template's", {3, Style::Customize, Bg::Black, vh::ActionBool{}}, 1077, 1078},
  };
  for (const Case& c : cases) {
    // Passes the parameters directly, so that they can be left out. The boxes stay open on top of
    // one another, which does not matter as each is read through its own pointer.
    engine::GameObject* box = active->CreateWindow(vh::YesNoMsgBox::kWindowName, "global", c.params);
    ASSERT_NE(box, nullptr) << c.name;
    auto* dialog = box->GetComponent<vh::YesNoMsgBox>();
    EXPECT_EQ(dialog->YesText->TextId(), c.yes) << c.name;
    EXPECT_EQ(dialog->NoText->TextId(), c.no) << c.name;
    EXPECT_EQ(dialog->ContentText->TextId(), 3) << c.name;
  }
  // The Layer argument has to place the box on the top stack, whichever stack is active.
  engine::GameObject* top = vh::YesNoMsgBox::Show(3, Style::YesNo, Bg::Black, Layer::Top, {}, 1, 2);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetComponent<vh::YesNoMsgBox>()->WindowStack(), windows->TopWindowStack());
}

TEST_F(DialogTimingTest, YesNoMsgBoxAnswersOnceAndFadesInRealTimeWhilePaused) {
  auto answers = std::make_shared<std::vector<bool>>();
  const vh::ActionBool record([answers](bool yes) { answers->push_back(yes); });
  struct Case {
    const char* name;
    const char* button;  // none: the back key
    bool expected;
  };
  const Case cases[] = {
      {"back key", nullptr, false},
      {"yes button", "Panel/Yes", true},
      {"no button", "Panel/No", false},
  };
  Pause();
  for (const Case& c : cases) {
    answers->clear();
    engine::Ref<engine::GameObject> box(vh::YesNoMsgBox::Show(3, vh::YesNoMsgBox::ButtonStyle::YesNo, record));
    ASSERT_TRUE(box) << c.name;
    // The answer then starts a fade from a fully shown box, and a key or tap is not lost to the
    // fade-in.
    game.StepSeconds(0.3);  // past the fade-in
    if (c.button) Tap(box.get(), c.button);
    else BackKey();
    EXPECT_THAT(*answers, ElementsAre(c.expected)) << c.name;
    // The key press or tap has stepped only a few frames, fewer than the fade takes, so the answer
    // must come when it is given and not on destruction.
    EXPECT_TRUE(box) << c.name << ": the answer comes before the close";
    BackKey();  // ignored while fading
    game.StepSeconds(0.3);
    EXPECT_FALSE(box) << c.name;
    EXPECT_THAT(*answers, ElementsAre(c.expected)) << c.name;
  }
}

TEST_F(DialogTimingTest, ItemGetWindowCallsBackExactlyOnceOnEachClosePath) {
  enum class Close { AutoWhilePaused, OnClose, CloseControl, BackKey, Release };
  struct Case {
    const char* name;
    bool autoClose;
    Close how;
  };
  const Case cases[] = {
      {"automatic close in real time while paused", true, Close::AutoWhilePaused},
      {"OnClose before the automatic close", true, Close::OnClose},
      {"the close control", false, Close::CloseControl},
      {"the back key", false, Close::BackKey},
      {"the stack's release", false, Close::Release},
  };
  for (const Case& c : cases) {
    *calls = 0;
    // Every case looks for the icon message, which an earlier case has already logged.
    log.Clear();
    // The release case uses up its stack, so each case opens the window on a new one.
    vh::WindowStack* stack = windows->CreateWindowStack(true);
    game.Step();
    Pause();
    engine::Ref<engine::GameObject> window(stack->CreateWindow(vh::ItemGetWindow::kWindowName, vh::ItemGetWindow::kUIGroup,
                                                               {std::uint32_t{9}, 2, c.autoClose, Counter()}));
    ASSERT_TRUE(window) << c.name;
    EXPECT_TRUE(log.Contains("ItemIcon Don't Exist,Please Check Itemid!!!")) << c.name;
    // Just short of the automatic close, so in the OnClose case that close is still pending when
    // the window is closed by hand.
    game.StepSeconds(1.9);
    EXPECT_TRUE(window) << c.name;
    switch (c.how) {
      case Close::AutoWhilePaused:
        // Nothing to do: the 3 seconds below let the automatic close come due while the game is
        // still paused.
        break;
      case Close::OnClose:
        window->GetComponent<vh::ItemGetWindow>()->OnClose();
        break;
      case Close::CloseControl:
        Tap(window.get(), "Panel/Close");
        break;
      case Close::BackKey:
        BackKey();
        break;
      case Close::Release:
        stack->Release();
        break;
    }
    // Runs well past the automatic close, so a timer left over after OnClose would make a second
    // call and fail the count.
    game.StepSeconds(3.0);
    EXPECT_FALSE(window) << c.name;
    EXPECT_EQ(*calls, 1) << c.name;
    // The next case opens its stack and steps a frame before it pauses again, and that frame
    // should run at normal speed.
    engine::Time::SetTimeScale(1.0f);
  }
}

}  // namespace
