/*
 * Exercises the props of an endless run, its countdown window and its ready banner. The hint and
 * half tests play a whole EndlessRun: a tap on a prop button has to lower both the run's prop
 * count and the player's stored hints, or neither. The timer tests open a window of their own and
 * set it through Initial, apart from the run's timer. The banner test reads the text boxes and
 * counts the finish calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <map>

#include "modes/endless/EndlessReadyWindow.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/object/World.h"
#include "platform/math/Random.h"
#include "scene/actor/Actor.h"
#include "scene/effects/DecreaseEffect.h"
#include "scene/root/ActorTag.h"
#include "tests/modes/endless/EndlessRun.h"

namespace {

using endlesstest::EndlessRun;

void PropTap(EndlessRun& f, int button) { vhtest::Click(f.Timer()->HintButtons[static_cast<std::size_t>(button)].get()); }

TEST(EndlessPropsTest, TheHintPropMarksAKeyActorAndIsRefusedUnpaidUnderAMarkerOrAtZero) {
  engine::Random::InitState(5);
  EndlessRun f;
  f.PastStart();
  f.SetStoredHints(5);
  PropTap(f, 0);
  ASSERT_NE(f.logic->HintMarker(), nullptr);
  EXPECT_EQ(f.data->PropHintCount, 1);
  EXPECT_EQ(f.Timer()->HintCountTexts[0]->text(), "1");
  EXPECT_EQ(f.scene.player.hintFindout, 4);
  // Under the marker: nothing is paid and nothing changes.
  PropTap(f, 0);
  EXPECT_EQ(f.scene.player.hintFindout, 4);
  EXPECT_EQ(f.data->PropHintCount, 1);
  // Finding the marked actor takes the marker away.
  for (const char* actor : {"fox", "owl", "frog"})
    if (f.Slot(actor) && f.Slot(actor)->IsKey) f.Tap(actor);
  EXPECT_EQ(f.logic->HintMarker(), nullptr);
  f.scene.game.StepSeconds(2.0);
  PropTap(f, 0);
  ASSERT_NE(f.logic->HintMarker(), nullptr);
  // The second use takes the prop count to 0 while the player still has 3 stored hints, so the
  // refusal below comes from the prop, not from an empty stock.
  EXPECT_EQ(f.data->PropHintCount, 0);
  EXPECT_EQ(f.scene.player.hintFindout, 3);
  for (const char* actor : {"fox", "owl", "frog"})
    if (f.Slot(actor) && f.Slot(actor)->IsKey) f.Tap(actor);
  f.scene.game.Step();
  EXPECT_FALSE(f.Timer()->HintButtons[0]->gameObject()->activeSelf()) << "the last hint's marker hides the button";
  f.scene.game.StepSeconds(2.0);
  PropTap(f, 0);
  EXPECT_EQ(f.scene.player.hintFindout, 3) << "a prop at 0 is not paid";
}

TEST(EndlessPropsTest, TheHalfPropClearsSomeNonKeyActorsFromTheirSlotsAndIndex) {
  engine::Random::InitState(11);
  EndlessRun f({.slots = {"fox", "owl", "frog", "bee", "crab"}});
  f.PastStart();
  f.SetStoredHints(5);
  PropTap(f, 1);
  EXPECT_EQ(f.scene.player.hintFindout, 4);
  EXPECT_EQ(f.data->PropHalfCount, 0);
  // The tap pays at once and brings up the effect, but the actors go when its OnDecrease is
  // called. The test calls that itself, so it can set the seed right before the draws.
  vh::DecreaseEffect* gloves = f.Timer()->gameObject()->GetComponentInChildren<vh::DecreaseEffect>();
  ASSERT_NE(gloves, nullptr);
  std::vector<std::string> keys;
  for (const char* actor : {"fox", "owl", "frog", "bee", "crab"})
    if (f.Slot(actor)->IsKey) keys.push_back(actor);
  // Each slot in turn draws; a non-key actor goes above 0.7.
  const std::vector<std::string> slots{"fox", "owl", "frog", "bee", "crab"};
  std::vector<float> draws;
  int seed = 0;
  // Looks for a seed that clears at least one actor by replaying the draws, one per slot, keys
  // included. When the loop ends, seed and draws belong to the same seed; 50 tries is the limit.
  for (bool clears = false; !clears && seed < 50;) {
    engine::Random::InitState(++seed);
    draws.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
      draws.push_back(engine::Random::value());
      clears = clears || (draws.back() > 0.7f && std::find(keys.begin(), keys.end(), slots[i]) == keys.end());
    }
  }
  // Puts the generator back to the start of the found sequence, so OnDecrease draws what is in
  // draws.
  engine::Random::InitState(seed);
  gloves->OnDecrease();
  EXPECT_EQ(f.Timer()->HintCountTexts[1]->text(), "0");
  int emptied = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const bool key = std::find(keys.begin(), keys.end(), slots[i]) != keys.end();
    const bool gone = !key && draws[i] > 0.7f;
    EXPECT_EQ(f.Slot(slots[i]) == nullptr, gone) << slots[i] << " drew " << draws[i];
    if (!gone) continue;
    ++emptied;
    EXPECT_EQ(f.logic->Play().Sheet().GetActorCountByTag(slots[i]), 0) << slots[i] << " left the live index";
  }
  EXPECT_GT(emptied, 0) << "a seed that clears at least one";
  gloves->OnFinished();
  f.scene.game.Step();
  EXPECT_EQ(f.Timer()->gameObject()->GetComponentInChildren<vh::DecreaseEffect>(), nullptr);
  PropTap(f, 1);
  EXPECT_EQ(f.scene.player.hintFindout, 4) << "no half prop left: not paid";
}

TEST(EndlessPropsTest, TheUrgentOfferWorksAsOftenAsTheRunAllowsThenNoLongerShows) {
  engine::Random::InitState(5);
  EndlessRun f({.limitedTime = 22});
  f.scene.advertiser.script = vhtest::FakeAdvertiser::Script::Given;
  f.PastStart();
  engine::GameObject* add = f.Timer()->AddTimeButton->gameObject();
  // The run has 22 s and turns urgent at 20, so the offer is soon due. The inner loop steps frame
  // by frame and also stops when the run ends, so a missing offer fails the test and does not hang
  // it.
  for (int offer = 0; offer < 2; ++offer) {
    while (!add->activeSelf() && !f.logic->Ended()) f.scene.game.Step();
    ASSERT_TRUE(add->activeSelf()) << offer;
    vhtest::Click(add);
    EXPECT_FALSE(add->activeSelf());
    EXPECT_GT(f.Timer()->GetShowTime(), 60.0f);
  }
  EXPECT_EQ(f.data->PropExtraTimeCount, 0);
  EXPECT_FALSE(f.Timer()->EnableUrgent());
  // Runs the clock down to its last second, far below 20, where an offer would show if the run
  // still allowed one.
  f.scene.game.StepSeconds(f.Timer()->GetShowTime() - 1.0f);
  EXPECT_FALSE(add->activeSelf());
  EXPECT_FALSE(f.Timer()->IsUrgent());
}

struct ClockCase {
  float start;
  std::string text;
  bool urgent;
};

TEST(EndlessTimerWindowTest, TheClockShowsWholeSecondsAndTurnsUrgentAtTwenty) {
  EndlessRun f;
  // The text drops the fraction but the urgent check uses the full value: 20.4 shows 20 and is not
  // urgent, 20.0 is. A negative start shows 0.
  for (const ClockCase& c : {ClockCase{10.7f, "10", true}, ClockCase{20.4f, "20", false}, ClockCase{20.0f, "20", true},
                             ClockCase{-2.0f, "0", true}}) {
    engine::GameObject* window = vh::OpenModeWindow(vh::EndlessTimerWindow::kWindowName, {});
    auto* timer = window->GetComponent<vh::EndlessTimerWindow>();
    int finished = 0;
    timer->Initial(c.start, 60, {}, {}, {}, {}, vh::Action([&finished] { ++finished; }));
    EXPECT_EQ(timer->TimeText->text(), c.text) << c.start;
    EXPECT_EQ(timer->IsUrgent(), c.urgent) << c.start;
    engine::Destroy(window);
    f.scene.game.Step();
  }
}

TEST(EndlessTimerWindowTest, ANegativeAdditionEndsTheCountdownWithinTwoFramesAndItNeverRestarts) {
  EndlessRun f;
  engine::GameObject* window = vh::OpenModeWindow(vh::EndlessTimerWindow::kWindowName, {});
  auto* timer = window->GetComponent<vh::EndlessTimerWindow>();
  int finished = 0;
  timer->Initial(3.0f, 60, {}, {}, {}, {}, vh::Action([&finished] { ++finished; }));
  EXPECT_TRUE(timer->Pause());
  f.scene.game.StepFrames(3);
  EXPECT_FLOAT_EQ(timer->GetShowTime(), 3.0f) << "paused time is not counted";
  // 3 - 5 leaves -2, which is shown as 0. The finish action comes on the second frame after that,
  // not from inside AddTimer.
  timer->AddTimer(-5);
  EXPECT_FALSE(timer->Pause()) << "an addition resumes";
  EXPECT_EQ(timer->TimeText->text(), "0");
  f.scene.game.Step();
  EXPECT_EQ(finished, 0);
  f.scene.game.Step();
  EXPECT_EQ(finished, 1);
  timer->AddTimer(30);
  const float added = timer->GetShowTime();
  // The time goes on from -2, not from 0: -2 + 30 = 28, less the frame time already counted, hence
  // the tolerance.
  EXPECT_NEAR(added, 28.0f, 0.05f);
  f.scene.game.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(timer->GetShowTime(), added) << "the countdown does not run again";
  EXPECT_EQ(finished, 1);
}

}  // namespace

namespace {

using endlesstest::EndlessRun;

struct Line {
  int textId;
  std::vector<std::string> params;
};

// Reads the boxes in window order, empty ones included, so an index says where a line sits; an
// empty box has text id 0.
std::vector<Line> Lines(const vh::EndlessReadyWindow* window) {
  std::vector<Line> lines;
  for (const auto& box : window->TextBox) lines.push_back({box->TextId(), box->Params()});
  return lines;
}

TEST(EndlessReadyWindowTest, TheBannerShowsUpToThreeLinesAndClosesByTapOrAfterItsTime) {
  EndlessRun f;
  int finished = 0;
  // The map orders its lines by text id, and each count becomes the parameter x2 or x1. Two
  // entries fill the first two boxes and leave the third empty.
  vh::EndlessReadyWindow* ready = vh::EndlessReadyWindow::Show(std::map<int, int>{{3001, 2}, {3002, 1}},
                                                               vh::EndlessReadyWindow::ReadyStyle::Ready,
                                                               vh::Action([&finished] { ++finished; }));
  ASSERT_NE(ready, nullptr);
  const std::vector<Line> lines = Lines(ready);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].textId, 3001);
  EXPECT_EQ(lines[0].params, (std::vector<std::string>{"x2"}));
  EXPECT_EQ(lines[1].textId, 3002);
  EXPECT_EQ(lines[1].params, (std::vector<std::string>{"x1"}));
  EXPECT_EQ(lines[2].textId, 0);
  EXPECT_TRUE(ready->PressToContinue->activeSelf());
  f.scene.game.StepSeconds(3.0);
  EXPECT_EQ(finished, 0) << "a Ready banner waits for the tap";
  vhtest::Click(ready->Background.get());
  EXPECT_EQ(finished, 1);
  f.scene.game.Step();
  EXPECT_EQ(f.Window(vh::EndlessReadyWindow::kWindowName), nullptr);

  vh::EndlessReadyWindow* tip = vh::EndlessReadyWindow::Show(3003, 4, vh::EndlessReadyWindow::ReadyStyle::Tip,
                                                             vh::Action([&finished] { ++finished; }));
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(Lines(tip)[1].textId, 3003) << "one line sits in the middle";
  EXPECT_EQ(Lines(tip)[0].textId, 0);
  EXPECT_FALSE(tip->PressToContinue->activeSelf());
  // 0.9 s is still too early and 1.1 s is enough, with no tap. The counter is shared with the
  // first banner, so it goes from 1 to 2.
  f.scene.game.StepSeconds(0.9);
  EXPECT_EQ(finished, 1);
  f.scene.game.StepSeconds(0.2);
  EXPECT_EQ(finished, 2);
}

}  // namespace
