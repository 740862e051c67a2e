/*
 * Checks that component settings written as JSON reach live tween, animator and audio components.
 * Each test parses a template, instantiates it, instantiates the result again, and inspects just
 * the second object, so a setting lost on either path shows up as a wrong value. The registry must
 * know the component types before parsing, which the fixture's constructor sees to. Log messages
 * are captured throughout, since a problem may show up there and not in the returned object.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/builtins/AnimRegistration.h"
#include "platform/builtins/AudioRegistration.h"
#include "platform/builtins/TweenRegistration.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Template.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

class BuiltinRegistrationTest : public ::testing::Test {
 protected:
  // The members are already initialised here, so the types go into the same registry that parsing
  // and copying use, and messages logged meanwhile are captured.
  BuiltinRegistrationTest() {
    engine::RegisterTweenComponents(registry);
    engine::RegisterAnimComponents(registry);
    engine::RegisterAudioComponents(registry);
  }
  // Builds the template and then a copy of the built object, so both paths are checked.
  engine::GameObject* BuildAndCopy(const char* json) {
    auto parsed = engine::Template::Parse("T", json, registry);
    // A parse failure becomes null, which is why the tests assert on the pointer before using it.
    if (!parsed) return nullptr;
    engine::GameObject* built = engine::Instantiate(*parsed);
    return engine::Instantiate(*built);
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  // Copies of live objects look their types up in the game's registry.
  engine::Registry& registry = engine::Registry::Default();
};

TEST_F(BuiltinRegistrationTest, TweenSettingsSurviveTemplateAndCopy) {
  // "enabled" belongs to the component and stands beside "fields", not inside it. Enum settings
  // are written as their integer values: style 2 reads back as PingPong and method 0 as None.
  engine::GameObject* object = BuildAndCopy(R"({"name": "Fade", "rect": {}, "components": [
    {"type": "TweenAlpha", "enabled": false, "fields": {"from": 1, "to": 0.25, "duration": 0.4, "delay": 0.1,
      "style": 2, "method": 0, "ignoreTimeScale": true,
      "animationCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
    {"type": "TweenPosition", "fields": {"from": [0, -100, 0], "to": [0, 0, 0], "worldSpace": true}}]})");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << ::testing::PrintToString(log.Messages());
  auto* alpha = object->GetComponent<engine::TweenAlpha>();
  ASSERT_NE(alpha, nullptr);
  EXPECT_FALSE(alpha->enabled());
  EXPECT_FLOAT_EQ(alpha->from, 1.0f);
  EXPECT_FLOAT_EQ(alpha->to, 0.25f);
  EXPECT_FLOAT_EQ(alpha->duration, 0.4f);
  EXPECT_FLOAT_EQ(alpha->delay, 0.1f);
  EXPECT_EQ(alpha->style, engine::TweenStyle::PingPong);
  EXPECT_EQ(alpha->method, engine::EaseMethod::None);
  EXPECT_TRUE(alpha->ignoreTimeScale);
  auto* position = object->GetComponent<engine::TweenPosition>();
  ASSERT_NE(position, nullptr);
  EXPECT_FLOAT_EQ(position->from.y, -100.0f);
  EXPECT_TRUE(position->worldSpace);
}

TEST_F(BuiltinRegistrationTest, AnimatorControllerWrittenInlineRunsInTheCopy) {
  // States refer to clips by name, and the transition gives a trigger and a target but no state to
  // start from.
  engine::GameObject* object = BuildAndCopy(R"({"name": "Door", "components": [{"type": "Animator", "fields": {
    "speed": 2, "runtimeAnimatorController": {"name": "DoorController",
      "animationClips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Open", "length": 0.5}],
      "states": [{"name": "Idle", "clipName": "Idle"}, {"name": "Open", "clipName": "Open"}],
      "transitions": [{"trigger": "open", "toState": "Open"}]}}}]})");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << ::testing::PrintToString(log.Messages());
  auto* animator = object->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_FLOAT_EQ(animator->speed, 2.0f);
  // The clip length stays 0.5 although the speed is 2: the speed does not scale the reported
  // length.
  EXPECT_FLOAT_EQ(animator->GetClipLength("Open"), 0.5f);
  // The first step brings the animator into Idle, the first state listed. The trigger takes
  // another step to act, so the state is read after that step.
  game.Step();
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetTrigger("open");
  game.Step();
  EXPECT_EQ(animator->currentStateName(), "Open");
}

TEST_F(BuiltinRegistrationTest, AudioSourceSettingsAreReadAndAMissingClipOnlyWarns) {
  engine::GameObject* object = BuildAndCopy(R"({"name": "Voice", "components": [{"type": "AudioSource", "fields": {
    "clip": {"group": "ui_global", "name": "click"}, "loop": true, "volume": 0.5, "mute": true, "pitch": 1.5}}]})");
  ASSERT_NE(object, nullptr);
  // Just errors are counted, so a warning about the clip does not fail the test.
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << ::testing::PrintToString(log.Messages());
  auto* source = object->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  // The clip reference does not resolve here and stays null, yet the fields after it are still
  // applied.
  EXPECT_EQ(source->clip(), nullptr);
  EXPECT_TRUE(source->loop());
  // The volume keeps its own value while the source is muted.
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  EXPECT_TRUE(source->mute());
  EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
}

}  // namespace
