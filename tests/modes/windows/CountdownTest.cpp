/*
 * Opens a countdown window inside a played mode, moves the game clock by hand, and checks what the
 * window shows and which callbacks it runs. The callbacks raise counters in a local record, so a
 * test can tell a time-out that is reported once from one that repeats. A window starts paused:
 * the clock has to be released with Pause(false), and the first frame after that is not counted.
 * Tests that need exact seconds therefore spend one frame before they count.
 */
#include <gtest/gtest.h>

#include <string>

#include "modes/windows/TimeoutWindow.h"
#include "platform/loop/Time.h"
#include "tests/support/modes/ModePlay.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::ModePlay;

// One counter for each action handed to the window. A test makes its own record, so the counts
// start from zero.
struct Calls {
  int finished = 0;
  int urgentAd = 0;
  int hint = 0;
};

// The actions hold the record by reference, so it must still exist whenever the window runs one.
// The 60 is the number of seconds the advert offers, shown as "+60s". The result is null if no
// window was made.
vh::TimeoutWindow* OpenCountdown(ModePlay& f, int seconds, Calls& calls, bool enableUrgent = true) {
  vh::WindowParams params{seconds, vh::Action([&calls] { ++calls.finished; }), vh::Action([&calls] { ++calls.urgentAd; }),
                          vh::Action([&calls] { ++calls.hint; }), vh::InterludeTipType::Hint, 60, enableUrgent};
  engine::GameObject* window = f.scene.windows->ActiveWindowStack()->CreateWindow("TimeoutWindow", "scenespritelist", params);
  return window ? window->GetComponent<vh::TimeoutWindow>() : nullptr;
}

// Counted time in frames of 0.1 s (the loop caps a frame's game time).
void Count(ModePlay& f, double seconds) { f.scene.game.StepSeconds(seconds, 0.1); }

std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

TEST(CountdownTest, TheSecondsLeftShowTruncatedAndStopAtZero) {
  struct Case {
    double counted;
    const char* shown;
    bool timedOut;
  };
  // From 4 s, 0.1 counted leaves 3.9, shown as "3", and 2.5 leaves 1.5, shown as "1". 4.2 would go
  // below zero, so the text stops at "0" and the window times out.
  for (const Case& c : {Case{0.1, "3", false}, Case{2.5, "1", false}, Case{4.2, "0", true}}) {
    ModePlay f;
    Calls calls;
    vh::TimeoutWindow* window = OpenCountdown(f, 4, calls);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window->TimeText), "4");
    window->Pause(false);
    f.scene.game.Step();  // the frame after the resume is not counted
    EXPECT_FLOAT_EQ(window->SecondsLeft(), 4.0f);
    Count(f, c.counted);
    EXPECT_EQ(Text(window->TimeText), c.shown) << c.counted;
    EXPECT_EQ(calls.finished, c.timedOut ? 1 : 0);
    // Pause() without an argument reads the state. The window pauses itself at the time-out, which
    // keeps the extra second below from reporting it again.
    EXPECT_EQ(window->Pause(), c.timedOut);
    f.scene.game.StepSeconds(1.0);
    EXPECT_EQ(calls.finished, c.timedOut ? 1 : 0) << "the time-out is reported once";
  }
}

TEST(CountdownTest, AnAdditionGoesOnFromTheTimeLeftAndStopsTheUrgentEffect) {
  ModePlay f;
  Calls calls;
  vh::TimeoutWindow* window = OpenCountdown(f, 10, calls);
  // Set before the clock is released, so the clip is in place when the window turns urgent.
  window->UrgentClip.asset = vhtest::SceneHarness::SilentClip("urgent", 1.0f);
  window->Pause(false);
  f.scene.game.Step();
  // 10 less 5.5 leaves 4.5 s, which is already urgent, and the effect text truncates it to "4".
  Count(f, 5.5);
  EXPECT_NEAR(window->SecondsLeft(), 4.5f, 1e-4);
  EXPECT_TRUE(window->IsUrgent());
  EXPECT_TRUE(window->AdButton->gameObject()->activeSelf());
  EXPECT_TRUE(window->TextEffect->gameObject()->activeSelf());
  EXPECT_EQ(Text(window->TextEffect), "4");
  const int loop = window->UrgentClipId();
  EXPECT_NE(loop, 0);
  // The urgent loop keeps its id through a pause and further frames. A new id would mean a second
  // sound had been started.
  window->Pause(true);
  f.scene.game.StepFrames(3);
  Count(f, 0.3);
  EXPECT_EQ(window->UrgentClipId(), loop) << "the loop sound starts only once";

  // 4.5 + 60 gives 64.5 s. The addition also lifts the pause set above, so no Pause(false)
  // follows.
  window->AddTimer(60);
  EXPECT_NEAR(window->SecondsLeft(), 64.5f, 1e-4);
  EXPECT_FALSE(window->Pause());
  EXPECT_FALSE(window->IsUrgent());
  EXPECT_EQ(window->UrgentClipId(), 0);
  EXPECT_FALSE(window->AdButton->gameObject()->activeSelf());
  EXPECT_FALSE(window->TextEffect->gameObject()->activeSelf());
  f.scene.game.Step(0.25);
  EXPECT_NEAR(window->SecondsLeft(), 64.5f, 1e-4) << "the frame after the addition is not counted";
  // Two counted frames of 0.25 s take 64.5 to 64.0.
  f.scene.game.Step(0.25);
  f.scene.game.Step(0.25);
  EXPECT_NEAR(window->SecondsLeft(), 64.0f, 1e-4);
  EXPECT_EQ(Text(window->TimeText), "64");
}

TEST(CountdownTest, ARestartCountsTheFullLimitAgainAndOneMoreUrgentUse) {
  ModePlay f;
  Calls calls;
  vh::TimeoutWindow* window = OpenCountdown(f, 3, calls);
  window->Pause(false);
  // 4 s leave room for the uncounted first frame and the whole limit of 3 s. The last frame can
  // run slightly past the limit, hence the wider tolerance on the life time.
  f.scene.game.StepSeconds(4.0);
  ASSERT_EQ(calls.finished, 1);
  const float lived = window->AllLifeTime();
  EXPECT_NEAR(lived, 3.0f, 0.02f);

  window->ReStartTimer(3);
  // No button was tapped here: the restart itself counts as an urgent use.
  EXPECT_EQ(window->UsedUrgent(), 1);
  EXPECT_FLOAT_EQ(window->SecondsLeft(), 3.0f);
  f.scene.game.Step(0.25);  // the frame after the restart
  Count(f, 1.0);
  EXPECT_NEAR(window->SecondsLeft(), 2.0f, 1e-4);
  EXPECT_NEAR(window->AllLifeTime(), lived + 1.0f, 1e-4) << "the whole life counts across restarts";
  // 2 s are left, so 2.5 s pass the end a second time and the total of reports becomes 2.
  f.scene.game.StepSeconds(2.5);
  EXPECT_EQ(calls.finished, 2);
}

TEST(CountdownTest, ZeroOrFewerSecondsNeverCount) {
  for (int seconds : {0, -5}) {
    ModePlay f;
    Calls calls;
    // With nothing to count, the window neither writes its text nor reports a time-out, even after
    // it is released.
    vh::TimeoutWindow* window = OpenCountdown(f, seconds, calls);
    ASSERT_NE(window, nullptr);
    window->Pause(false);
    f.scene.game.StepSeconds(3.0);
    EXPECT_EQ(Text(window->TimeText), "") << "the template's text stays";
    EXPECT_EQ(calls.finished, 0);
    EXPECT_FLOAT_EQ(window->AllLifeTime(), 0.0f);
  }
}

TEST(CountdownTest, PausedOrScaledTimeStopsTheCount) {
  ModePlay f;
  Calls calls;
  vh::TimeoutWindow* window = OpenCountdown(f, 10, calls);
  // Pause(false) has not been called yet, so these 2 s must leave the count alone.
  f.scene.game.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(window->SecondsLeft(), 10.0f) << "created paused";
  window->Pause(false);
  engine::Time::SetTimeScale(0.0f);
  f.scene.game.StepSeconds(2.0);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(window->SecondsLeft(), 10.0f) << "game time, not real time";
}

TEST(CountdownTest, ButtonsCountTheirTapsAndTheTipImageFollowsTheType) {
  ModePlay f;
  Calls calls;
  vh::TimeoutWindow* window = OpenCountdown(f, 30, calls);
  EXPECT_EQ(Text(window->AdTimeText), "+60s");
  EXPECT_FALSE(window->AdButton->gameObject()->activeSelf());
  EXPECT_TRUE(window->HintImage->activeSelf());
  EXPECT_FALSE(window->DecreaseImage->activeSelf());
  vhtest::Click(window->HintButton.get());
  // The advert button is hidden because 30 s are not urgent, yet the click still reaches its
  // handler and is counted.
  vhtest::Click(window->AdButton.get());
  // The tap after this must change neither the window's own count nor the callback's, so both stay
  // at 1.
  window->DisableHintButton(true);
  vhtest::Click(window->HintButton.get());
  EXPECT_EQ(window->UsedHint(), 1);
  EXPECT_EQ(window->UsedUrgent(), 1);
  EXPECT_EQ(calls.hint, 1);
  EXPECT_EQ(calls.urgentAd, 1);
}

TEST(CountdownTest, WithoutUrgentTheEndIsQuiet) {
  ModePlay f;
  Calls calls;
  vh::TimeoutWindow* window = OpenCountdown(f, 5, calls, false);
  window->Pause(false);
  // About 0.5 s is left, well inside the range where a window with the urgent effect enabled has
  // turned urgent.
  f.scene.game.StepSeconds(4.5);
  EXPECT_FALSE(window->IsUrgent());
  EXPECT_FALSE(window->AdButton->gameObject()->activeSelf());
}

}  // namespace
