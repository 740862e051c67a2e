/*
 * Runs an animator on a small hand-made controller and checks its states, clip times and the
 * events it sends to its object. The fixture puts a receiver on the same object, which notes each
 * accepted event together with the game time. Time moves in fixed steps, so the tests can predict
 * the exact frame of an event. Triggers and Play change the state, and the next steps show the
 * effect on the clip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

// A quarter of a second is exact in binary, and the event times are multiples of it, so times can
// be compared without a tolerance.
constexpr double kStep = 0.25;

// Answers the clip events of the effect and notes when each arrived.
class EffectReceiver : public engine::Component {
 public:
  struct Call {
    std::string name;
    std::string parameter;
    double time;
  };
  bool ReceiveMessage(std::string_view name, const std::any& arg) override {
    // False tells the sender that this component did not handle the message. Only the three names
    // used by the controller's clips are accepted.
    if (name != "OnDecrease" && name != "OnFinished" && name != "OnBeat") return false;
    const auto* text = std::any_cast<std::string>(&arg);
    calls.push_back({std::string(name), text ? *text : "", engine::Time::time()});
    // Runs after the call has been noted, so an event whose handler changes the state is still in
    // the list.
    if (onCall) onCall(name);
    return true;
  }
  std::vector<Call> calls;
  std::function<void(std::string_view)> onCall;
};

// Two states over two clips: Idle loops for 2 s, Found plays once for 1 s. Found comes first in
// the clip list, so the first clip's length is 1 and not that of the default state.
std::shared_ptr<engine::RuntimeAnimatorController> EffectController() {
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  engine::AnimationClip idle{"idle", 2.0f, true, {{0.5f, "OnBeat", std::string("beat")}}};
  engine::AnimationClip found{"found", 1.0f, false, {}};
  // The later event is added first on purpose of order: delivery has to follow the event times and
  // not the position in the list.
  found.events.push_back({1.0f, "OnFinished", std::string("end")});
  found.events.push_back({0.5f, "OnDecrease", std::string("half")});
  controller->animationClips = {found, idle};
  controller->states = {{"Idle", "idle"}, {"Found", "found"}};
  // An empty source state means that the transition can be taken from any state.
  controller->transitions = {{"Idle", "Find", "Found"}, {"", "Reset", "Idle"}};
  controller->defaultState = "Idle";
  return controller;
}

// The game is a member, so each test starts with a new one. The two pointers belong to the object
// made in SetUp, which creates it after the game exists.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* go = engine::GameObject::Create("effect");
    receiver = go->AddComponent<EffectReceiver>();
    animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(EffectController());
  }
  void Steps(int n) { game.StepFrames(n, kStep); }

  vhtest::TestGame game;
  EffectReceiver* receiver = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerSwitchesClipWhoseEventsReachTheObjectAtTheirTimes) {
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->firstClipLength(), 1.0f);  // the controller's first clip
  EXPECT_FLOAT_EQ(animator->GetClipLength("idle"), 2.0f);
  EXPECT_FLOAT_EQ(animator->GetClipLength("missing"), 0.0f);

  animator->SetTrigger("Find");
  // The frame that takes the trigger also uses it up and already advances the new clip, so the
  // event at 0.5 s arrives in the second frame.
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Found");
  EXPECT_FALSE(animator->IsTriggerSet("Find"));
  // Six steps make 1.5 s, past the end of the 1 s clip. Neither event may come twice, and Idle's
  // beat must not appear.
  Steps(5);

  ASSERT_EQ(receiver->calls.size(), 2u);
  EXPECT_EQ(receiver->calls[0].name, "OnDecrease");
  EXPECT_EQ(receiver->calls[0].parameter, "half");
  EXPECT_DOUBLE_EQ(receiver->calls[0].time, 0.5);
  EXPECT_EQ(receiver->calls[1].name, "OnFinished");
  EXPECT_DOUBLE_EQ(receiver->calls[1].time, 1.0);
  EXPECT_FLOAT_EQ(animator->currentTime(), 1.0f);  // a clip that does not loop holds its end
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLap) {
  // The beats fall at 0.5 and 2.5 s. The third would come at 4.5 s, just after the last step.
  Steps(16);  // 4 s of a 2 s clip
  ASSERT_EQ(receiver->calls.size(), 2u);
  EXPECT_DOUBLE_EQ(receiver->calls[0].time, 0.5);
  EXPECT_DOUBLE_EQ(receiver->calls[1].time, 2.5);
}

TEST_F(AnimatorTest, TriggerWithoutTransitionWaitsForAStateThatHasOne) {
  animator->Play("Found");
  animator->SetTrigger("Find");  // nothing leaves Found on Find
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Found");
  EXPECT_TRUE(animator->IsTriggerSet("Find"));
  animator->SetTrigger("Reset");  // from any state
  // One transition is taken in this frame, although the waiting Find would also fit the new state.
  // It has to wait for the next frame.
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  Steps(1);
  EXPECT_EQ(animator->currentStateName(), "Found");  // the kept trigger is taken now
}

TEST_F(AnimatorTest, HandlerThatChangesStateStopsTheRestOfTheFrame) {
  receiver->onCall = [this](std::string_view name) {
    if (name == "OnDecrease") animator->Play("Idle");
  };
  animator->speed = 3.0f;   // one frame covers both events
  animator->Play("found");  // by clip name
  // A third of a second at speed 3 covers the whole 1 s clip. The handler leaves the state at 0.5,
  // so the event at 1.0 must not be sent.
  game.Step(1.0 / 3.0);
  ASSERT_EQ(receiver->calls.size(), 1u);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, SpeedScalesTheClipAndScaledTimeStopsIt) {
  animator->speed = 2.0f;
  animator->Play("Found");
  // One step of 0.25 s at speed 2 moves the clip by 0.5 s.
  Steps(1);
  EXPECT_FLOAT_EQ(animator->currentTime(), 0.5f);
  engine::Time::SetTimeScale(0.0f);
  Steps(2);
  EXPECT_FLOAT_EQ(animator->currentTime(), 0.5f);
}

TEST_F(AnimatorTest, UnknownNameIsLoggedAndKeepsTheState) {
  vhtest::LogCapture log;
  // A failed Play returns false and logs the name, so a misspelt state can be found without the
  // animation breaking off.
  EXPECT_FALSE(animator->Play("Dance"));
  EXPECT_TRUE(log.Contains("Dance"));
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST(AnimatorWithoutController, DoesNothing) {
  vhtest::TestGame game;
  auto* animator = engine::GameObject::Create("bare")->AddComponent<engine::Animator>();
  // Without a controller, a trigger and several frames must pass without effect, and the queries
  // answer with null and zero.
  animator->SetTrigger("Find");
  game.StepFrames(3);
  EXPECT_EQ(animator->currentClip(), nullptr);
  EXPECT_FLOAT_EQ(animator->firstClipLength(), 0.0f);
}

}  // namespace
