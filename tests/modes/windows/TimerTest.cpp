/*
 * Checks the timer window in its two forms, one counting up without an end and one counting down
 * to a time-out. The window is opened first and gets its form, start value and callbacks from
 * Initial, which has to come before Pause(false). As with a countdown, the frame after the release
 * is not counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "modes/windows/TimerWindow.h"
#include "platform/loop/Time.h"
#include "tests/support/modes/ModePlay.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::ModePlay;

// The params are empty because the timer is set up later through Initial. The result is null if no
// window was made.
vh::TimerWindow* OpenTimer(ModePlay& f) {
  engine::GameObject* window = f.scene.windows->ActiveWindowStack()->CreateWindow("TimerWindow", "scenespritelist", {});
  return window ? window->GetComponent<vh::TimerWindow>() : nullptr;
}

TEST(TimerTest, TheAccumulatedFormShowsWholeSecondsAndTwoDigitHundredths) {
  struct Case {
    float begin;
    const char* whole;
    const char* hundredths;
  };
  // 12.345 splits into "12" and "34", cut and not rounded. 0.05 keeps its leading zero as "05",
  // and a negative start shows as zero.
  for (const Case& c : {Case{12.345f, "12", "34"}, Case{0.05f, "0", "05"}, Case{-3.0f, "0", "00"}}) {
    ModePlay f;
    vh::TimerWindow* timer = OpenTimer(f);
    ASSERT_NE(timer, nullptr);
    timer->Initial(vh::TimerWindow::TimerType::Accumulate, c.begin, false, vh::GamePropType::Hint, {}, {});
    EXPECT_EQ(timer->AccumText1->text(), c.whole);
    EXPECT_EQ(timer->AccumText2->text(), c.hundredths);
    EXPECT_FALSE(timer->TimeText->gameObject()->activeSelf());
    EXPECT_FALSE(timer->EnableUrgent());
  }
}

TEST(TimerTest, RealTimeCountsWhileTheGameIsStoppedAndAccumulatingNeverEnds) {
  for (bool real : {false, true}) {
    ModePlay f;
    vh::TimerWindow* timer = OpenTimer(f);
    int finished = 0;
    timer->Initial(vh::TimerWindow::TimerType::Accumulate, 0.0f, real, vh::GamePropType::Hint, {},
                   vh::Action([&finished] { ++finished; }));
    timer->Pause(false);
    // Stopping game time separates the two clocks: after 1.5 s the real-time timer shows 1.5 and
    // the other still shows 0.
    engine::Time::SetTimeScale(0.0f);
    f.scene.game.Step();
    f.scene.game.StepSeconds(1.5, 0.1);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(timer->GetShowTime(), real ? 1.5f : 0.0f, 1e-4);
    // Game time runs again here, so both timers advance, and neither may report an end.
    f.scene.game.StepSeconds(2.0);
    EXPECT_EQ(finished, 0);
  }
}

TEST(TimerTest, TheDecreasingFormEndsAtZeroAndItsAddTimeButtonCountsUrgentUses) {
  ModePlay f;
  vh::TimerWindow* timer = OpenTimer(f);
  int finished = 0;
  int added = 0;
  // This overload also takes the seconds on offer, 15, which become the "+15s" label, and a last
  // action for the button.
  timer->Initial(vh::TimerWindow::TimerType::Decrease, 25.0f, false, 15, vh::GamePropType::Hint, {},
                 vh::Action([&finished] { ++finished; }), vh::Action([&added] { ++added; }));
  EXPECT_EQ(timer->AddTimeButton->AddTimeText->text(), "+15s");
  EXPECT_FALSE(timer->AddTimeButton->gameObject()->activeSelf());
  timer->Pause(false);
  f.scene.game.Step();
  // 25 less 5.5 leaves 19.5, shown as "19" and just under the urgent limit of 20.
  f.scene.game.StepSeconds(5.5, 0.1);
  EXPECT_EQ(timer->TimeText->text(), "19");
  EXPECT_TRUE(timer->IsUrgent()) << "urgent at 20 s by default";
  EXPECT_TRUE(timer->AddTimeButton->gameObject()->activeSelf());
  vhtest::Click(timer->AddTimeButton->gameObject());
  EXPECT_EQ(timer->UsedUrgentCount(), 1);
  EXPECT_EQ(added, 1);
  // The tap above only counted the use and ran its action. The time comes from this call: 19.5 +
  // 15 gives 34.5, which is over the limit, so the button hides again.
  timer->AddTimer(15);
  EXPECT_NEAR(timer->GetShowTime(), 34.5f, 1e-4);
  EXPECT_FALSE(timer->AddTimeButton->gameObject()->activeSelf());
  f.scene.game.StepSeconds(40.0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(timer->TimeText->text(), "0");
}

}  // namespace
