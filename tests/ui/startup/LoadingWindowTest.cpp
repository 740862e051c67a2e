/*
 * Checks when a loading window starts and stops its looping sound by reading the play records of
 * the silent audio backend. The fade-in must open one looping record and the fade-out must close
 * that same record. A window without a sound must leave the backend with no record at all.
 */
#include "ui/startup/LoadingWindow.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "tests/ui/sound/SoundFixture.h"
#include "ui/sound/SoundManager.h"

namespace {

class LoadingWindowTest : public soundtest::SoundFixture {};

TEST_F(LoadingWindowTest, TheLoadingSoundLoopsFromTheFadeInToTheFadeOut) {
  auto* manager = MakeManager();
  auto* window = engine::GameObject::Create("LoadingWindow")->AddComponent<vh::LoadingWindow>();
  window->SoundHelper = std::make_shared<vh::SoundHelper>(manager->UI(), "global");
  window->LoadingSound = vh::SoundClip(vh::GlobalSoundRes::GlobalResIndex_Assign, Clip(0.5f));
  auto* backend = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioMixer::backend());
  ASSERT_NE(backend, nullptr);

  window->BeginFadeIn(1.0f);
  game.StepSeconds(3.0);  // longer than the clip: it loops
  auto records = backend->RecordsOf("clip");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].loop);
  // A stopFrame of -1 marks a record that has not been stopped yet.
  EXPECT_EQ(records[0].stopFrame, -1);

  window->BeginFadeOut(4.0f);
  // One frame is enough although the fade-out is given 4 seconds: the stop belongs to the start of
  // the fade, not to its end.
  game.Step();
  // The list is held by value, so it is fetched again to see the stop. A count still at one shows
  // that the fade-out did not start a second play.
  records = backend->RecordsOf("clip");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records[0].stopFrame, -1);
}

TEST_F(LoadingWindowTest, WithoutALoadingSoundNothingPlays) {
  MakeManager();
  auto* window = engine::GameObject::Create("LoadingWindow")->AddComponent<vh::LoadingWindow>();
  window->BeginFadeIn(1.0f);
  window->BeginFadeOut(4.0f);
  auto* backend = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioMixer::backend());
  ASSERT_NE(backend, nullptr);
  EXPECT_TRUE(backend->records().empty());
}

}  // namespace
