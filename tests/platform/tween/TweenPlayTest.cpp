/*
 * Drives tweens frame by frame and checks the value they write to their target, whether they stay
 * enabled and how often they report finishing. The shared fixture puts a TweenAlpha next to a fake
 * graphic on one object and leaves the tween disabled until a test plays it. Frames are a quarter
 * second and its run lasts one second, so each step moves the factor by 0.25 and four steps finish
 * a run. Two parameterized suites cover clocks and styles; the remaining tests cover delay,
 * callbacks, pausing, Begin and relative movement.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/tween/IAlphaTarget.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenRelativePosition.h"
#include "platform/tween/TweenScale.h"
#include "tests/support/TestGame.h"

namespace {

using engine::TweenStyle;

// Stands in for a UI graphic: what the alpha tween writes through the seam.
class FakeGraphic : public engine::Component, public engine::IAlphaTarget {
 public:
  float alpha() const override { return mAlpha; }
  void SetAlpha(float value) override { mAlpha = value; }

 private:
  float mAlpha = 1.0f;
};

constexpr double kStep = 0.25;  // below the engine's longest frame, so scaled steps are exact

class TweenPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* go = engine::GameObject::Create("faded");
    graphic = go->AddComponent<FakeGraphic>();
    tween = go->AddComponent<engine::TweenAlpha>();
    tween->from = 0.0f;
    tween->to = 1.0f;
    tween->duration = 1.0f;
    // The tween is switched off after setup so that frames run before PlayForward do not move it.
    tween->SetEnabled(false);
  }
  void Steps(int n) { game.StepFrames(n, kStep); }

  vhtest::TestGame game;
  FakeGraphic* graphic = nullptr;
  engine::TweenAlpha* tween = nullptr;
};

struct ClockCase {
  std::string name;
  bool ignoreTimeScale;
  float timeScale;
  // False when the chosen clock stands still, in which case the test stops after checking that the
  // tween waits.
  bool moves;
};

class TweenClockTest : public TweenPlayTest, public ::testing::WithParamInterface<ClockCase> {};

// Forward to 1, back to 0, and reset to the start of each direction, sampled at 0, 0.5, 1.
TEST_P(TweenClockTest, ForwardBackAndResetFollowTheirClock) {
  const ClockCase& c = GetParam();
  tween->ignoreTimeScale = c.ignoreTimeScale;
  engine::Time::SetTimeScale(c.timeScale);

  tween->PlayForward();
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.0f);
  Steps(2);
  // With a stopped clock the run has not ended, so the tween must hold its start value and stay
  // enabled.
  if (!c.moves) {
    EXPECT_FLOAT_EQ(graphic->alpha(), 0.0f);
    EXPECT_TRUE(tween->enabled());
    return;
  }
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.5f);
  Steps(2);
  EXPECT_FLOAT_EQ(graphic->alpha(), 1.0f);
  EXPECT_FALSE(tween->enabled());

  // The frame that finished the forward run has already been counted, so turning round in that
  // same frame must leave alpha at 1.
  tween->PlayReverse();
  EXPECT_FLOAT_EQ(graphic->alpha(), 1.0f);
  Steps(2);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.5f);
  Steps(2);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.0f);
  EXPECT_FALSE(tween->enabled());

  tween->ResetToBeginning();  // after a reverse run the beginning is 1
  EXPECT_FLOAT_EQ(graphic->alpha(), 1.0f);
  tween->PlayForward();
  // The beginning depends on the current direction, so after PlayForward the same call now goes to
  // 0.
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenClockTest,
                         ::testing::Values(ClockCase{"Scaled", false, 1.0f, true},
                                           ClockCase{"RealTimeWhilePaused", true, 0.0f, true},
                                           ClockCase{"ScaledWhilePaused", false, 0.0f, false}),
                         [](const auto& info) { return info.param.name; });

struct StyleCase {
  std::string name;
  TweenStyle style;
  int steps;
  float alpha;
  bool stillEnabled;
  int finishedCount;
};

class TweenStyleTest : public TweenPlayTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TweenStyleTest, StyleDecidesWhereTheFactorGoesPastTheEnd) {
  const StyleCase& c = GetParam();
  int finished = 0;
  // The counter is captured by reference and lives as long as the test body, which runs all the
  // frames.
  tween->onFinished.Add([&finished] { ++finished; });
  tween->style = c.style;
  tween->PlayForward();
  Steps(c.steps);
  EXPECT_FLOAT_EQ(graphic->alpha(), c.alpha);
  EXPECT_EQ(tween->enabled(), c.stillEnabled);
  EXPECT_EQ(finished, c.finishedCount);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, TweenStyleTest,
    ::testing::Values(StyleCase{"OnceStopsAtTheEnd", TweenStyle::Once, 7, 1.0f, false, 1},
                      StyleCase{"LoopStartsOver", TweenStyle::Loop, 5, 0.25f, true, 0},
                      StyleCase{"LoopAfterManyRounds", TweenStyle::Loop, 11, 0.75f, true, 0},
                      StyleCase{"PingPongTurnsAtTheEnd", TweenStyle::PingPong, 5, 0.75f, true, 0},
                      StyleCase{"PingPongEndsBackAtTheStart", TweenStyle::PingPong, 9, 0.0f, false, 1},
                      StyleCase{"PingPongLoopKeepsGoing", TweenStyle::PingPongLoop, 9, 0.25f, true, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenPlayTest, DelayHoldsEachRunAndCarriesTheRestOfTheFrame) {
  tween->delay = 0.5f;
  tween->PlayForward();
  // Two steps use up the 0.5 delay, the third moves the factor to 0.25, and three more complete
  // the run.
  Steps(2);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.0f);
  Steps(1);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.25f);
  Steps(3);
  EXPECT_FALSE(tween->enabled());

  tween->ResetToBeginning();
  tween->PlayForward();
  Steps(2);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.0f);  // the delay counts again
  Steps(2);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.5f);
}

TEST_F(TweenPlayTest, FinishedIsRaisedOnceAndMayPlayTheTweenBack) {
  int finished = 0;
  tween->onFinished.Add([&] {
    // Only the first finish plays the tween back; without the condition each finish would start
    // another run.
    if (++finished == 1) tween->PlayReverse();
  });
  tween->PlayForward();
  Steps(4);
  EXPECT_EQ(finished, 1);
  // The tween must not switch itself off after calling the handlers, or it would cancel the run
  // that the handler just started.
  EXPECT_TRUE(tween->enabled());  // the handler's reverse run is on
  Steps(4);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.0f);
  // Eight idle frames show that a finished tween does not report again.
  Steps(8);
  EXPECT_EQ(finished, 2);
}

TEST_F(TweenPlayTest, PlayingTwiceInOneFrameCountsItsTimeOnce) {
  // A frame runs first so that there is frame time to count: the first PlayForward takes its 0.25
  // at once, and the second must not add it again.
  Steps(1);
  tween->PlayForward();  // counts the frame that just ran
  tween->PlayForward();
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.25f);
  Steps(1);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.5f);
}

TEST_F(TweenPlayTest, PauseHoldsTheFactorUntilResumed) {
  tween->PlayForward();
  Steps(1);
  tween->Pause();
  Steps(4);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.25f);
  // Pausing keeps the component enabled, unlike SetEnabled(false), and Resume goes on from the
  // held factor, so one more step gives 0.5.
  EXPECT_TRUE(tween->enabled());
  tween->Resume();
  Steps(1);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.5f);
}

TEST_F(TweenPlayTest, DisablingStopsIt) {
  tween->PlayForward();
  Steps(1);
  tween->SetEnabled(false);
  Steps(2);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.25f);
}

TEST_F(TweenPlayTest, BeginReusesTheTweenAndRestartsItOnce) {
  tween->method = engine::EaseMethod::InQuad;
  tween->ignoreTimeScale = true;
  tween->style = TweenStyle::PingPongLoop;
  // A reverse run is under way when Begin is called, so direction, style and factor all hold
  // something that has to be reset.
  tween->PlayReverse();
  Steps(1);

  auto* again = engine::TweenAlpha::Begin(tween->gameObject(), 2.0f, 0.0f);
  EXPECT_EQ(again, tween);
  // A second TweenAlpha on the object would write the same alpha, so Begin must find the existing
  // one.
  EXPECT_EQ(tween->gameObject()->GetComponents<engine::TweenAlpha>().size(), 1u);
  EXPECT_EQ(tween->style, TweenStyle::Once);
  EXPECT_EQ(tween->direction(), engine::UITweener::Direction::Forward);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
  EXPECT_EQ(tween->method, engine::EaseMethod::InQuad);  // left as it was
  EXPECT_TRUE(tween->ignoreTimeScale);
  EXPECT_FLOAT_EQ(tween->from, graphic->alpha());  // from the current value
  EXPECT_FLOAT_EQ(tween->to, 0.0f);
}

TEST_F(TweenPlayTest, BeginAddsALinearScaledTweenWhenMissing) {
  auto* go = engine::GameObject::Create("grown");
  auto* scale = engine::TweenScale::Begin(go, 1.0f, {2, 2, 2});
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(scale->method, engine::EaseMethod::Linear);
  EXPECT_FALSE(scale->ignoreTimeScale);
  // Time scale 0 shows that the new tween follows scaled time: two frames change nothing, then two
  // at scale 1 reach halfway from 1 to 2.
  engine::Time::SetTimeScale(0.0f);
  Steps(2);
  EXPECT_EQ(go->transform()->localScale(), engine::Vector3::one());
  engine::Time::SetTimeScale(1.0f);
  Steps(2);
  EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(TweenPlayTest, BeginWithNoDurationAppliesTheEndAtOnce) {
  auto* done = engine::TweenAlpha::Begin(graphic->gameObject(), 0.0f, 0.25f);
  // No frame is stepped here: a zero duration must write the end value inside Begin and leave the
  // tween disabled.
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.25f);
  EXPECT_FALSE(done->enabled());
  EXPECT_EQ(engine::UITweener::Begin<engine::TweenAlpha>(nullptr, 1.0f), nullptr);
}

TEST_F(TweenPlayTest, CurveShapesTheFactorWhenTheMethodIsNone) {
  tween->method = engine::EaseMethod::None;
  tween->animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  tween->PlayForward();
  Steps(1);
  EXPECT_FLOAT_EQ(graphic->alpha(), 0.15625f);  // 3t^2 - 2t^3 at 0.25
}

TEST_F(TweenPlayTest, AnAlphaTweenWithoutTargetDoesNothing) {
  auto* lonely = engine::GameObject::Create("lonely")->AddComponent<engine::TweenAlpha>();
  lonely->PlayForward();
  Steps(4);
  EXPECT_EQ(lonely->target(), nullptr);
  // Having no target does not stop the clock, so the run still ends and disables the tween.
  EXPECT_FALSE(lonely->enabled());
}

TEST(TweenRelativePositionTest, UiObjectMovesFromItsAnchoredStart) {
  vhtest::TestGame game;
  auto* go = engine::GameObject::CreateUI("badge");
  auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
  ASSERT_NE(rect, nullptr);
  rect->SetAnchoredPosition({10, 20});
  auto* tween = go->AddComponent<engine::TweenRelativePosition>();
  tween->to = {0, 50, 0};
  // Applying the start offset, left at its default here, must not move the badge from (10, 20),
  // because offsets are added to the position it already had.
  tween->ResetToBeginning();
  EXPECT_FALSE(tween->is3D());
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10, 20));
  tween->PlayForward();
  game.StepFrames(5, kStep);
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(10, 70));
}

TEST(TweenRelativePositionTest, PlainObjectMovesItsLocalPosition) {
  vhtest::TestGame game;
  auto* go = engine::GameObject::Create("prop");
  go->transform()->SetLocalPosition({1, 2, 3});
  auto* tween = go->AddComponent<engine::TweenRelativePosition>();
  tween->from = {1, 0, 0};
  tween->to = {3, 0, 0};
  EXPECT_TRUE(tween->is3D());
  tween->PlayForward();
  // Two steps are half the run, so the offset is halfway between 1 and 3. Added to the starting x
  // of 1, that 2 gives 3, while y and z keep their values.
  game.StepFrames(2, kStep);
  EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(3, 2, 3));
}

}  // namespace
