/*
 * Runs the mixer's voices on SDL's dummy sound driver and checks their clock, their end and their
 * controls. Time moves through Advance with fixed steps, so the expected positions can be worked
 * out by hand and no test waits for sound to play. Each test opens its own backend and starts
 * voices on a half-second clip.
 */
#include "platform/render/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using engine::AudioClip;
using engine::MixerAudioBackend;
using engine::VoiceSettings;

// A sound device that plays into nothing, so the mixer runs without speakers.
class MixerAudioBackendTest : public ::testing::Test {
 protected:
  // SDL picks its driver from this variable when audio starts, so it is set before Open. The last
  // argument replaces a value already in the environment.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = MixerAudioBackend::Open();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the backend
    // without checking it.
    ASSERT_TRUE(backend) << "the dummy sound device opens";
  }

  // Half a second of a quiet tone at 22050 Hz in mono: the device converts it.
  static std::shared_ptr<AudioClip> HalfSecond() {
    // 11025 samples at 22050 per second in one channel make 0.5 seconds.
    return AudioClip::FromSamples("tone", std::vector<float>(11025, 0.25f), 1, 22050);
  }

  std::unique_ptr<MixerAudioBackend> backend;
};

TEST_F(MixerAudioBackendTest, VoicesKeepTimeEndAndLoopOnRealTime) {
  // A null clip starts nothing and gives id 0, which is why a started voice is checked to differ
  // from 0.
  EXPECT_EQ(backend->StartVoice(nullptr, {}, 0), 0);

  auto once = backend->StartVoice(HalfSecond(), {}, 0.1f);
  VoiceSettings looping;
  looping.loop = true;
  auto loop = backend->StartVoice(HalfSecond(), looping, 0);
  ASSERT_NE(once, 0);
  ASSERT_NE(loop, once);
  EXPECT_FLOAT_EQ(backend->VoiceTime(once), 0.1f);

  backend->Advance(0.3f);
  EXPECT_TRUE(backend->IsVoiceAlive(once));
  EXPECT_NEAR(backend->VoiceTime(once), 0.4f, 1e-5f);
  // The first voice would be at 0.1 + 0.3 + 0.15 = 0.55, past the 0.5 end, so it is gone and its
  // time reads 0. The loop started at 0 and is only at 0.45.
  backend->Advance(0.15f);
  EXPECT_FALSE(backend->IsVoiceAlive(once)) << "ended at its clip's end";
  EXPECT_EQ(backend->VoiceTime(once), 0);
  EXPECT_TRUE(backend->IsVoiceAlive(loop));
  EXPECT_NEAR(backend->VoiceTime(loop), 0.45f, 1e-5f);
  // 0.45 + 0.1 is 0.55, which wraps to 0.05.
  backend->Advance(0.1f);
  EXPECT_NEAR(backend->VoiceTime(loop), 0.05f, 1e-5f) << "a loop wraps round";

  backend->StopVoice(loop);
  EXPECT_FALSE(backend->IsVoiceAlive(loop));
  backend->StopVoice(loop);  // twice is harmless
}

TEST_F(MixerAudioBackendTest, PauseSeekVolumeAndStopAll) {
  auto voice = backend->StartVoice(HalfSecond(), {}, 0);
  backend->PauseVoice(voice, true);
  // Twice the clip's length, so a voice that ignored the pause would have ended.
  backend->Advance(1);
  EXPECT_TRUE(backend->IsVoiceAlive(voice)) << "paused voices hold their place";
  EXPECT_EQ(backend->VoiceTime(voice), 0);
  backend->PauseVoice(voice, false);

  backend->SeekVoice(voice, 9);
  EXPECT_FLOAT_EQ(backend->VoiceTime(voice), 0.5f) << "clamped to the clip";
  backend->SeekVoice(voice, 0.2f);
  VoiceSettings settings;
  settings.volume = 0.5f;
  settings.pitch = 2;
  backend->UpdateVoice(voice, settings);
  // From 0.2, a step of 0.1 at pitch 2 adds 0.2 and gives 0.4.
  backend->Advance(0.1f);
  EXPECT_NEAR(backend->VoiceTime(voice), 0.4f, 1e-5f) << "pitch runs the time faster";

  // Far more voices than mixing channels at the start.
  std::vector<engine::VoiceId> many;
  for (int i = 0; i < 80; ++i) many.push_back(backend->StartVoice(HalfSecond(), {}, 0));
  for (auto id : many) EXPECT_TRUE(backend->IsVoiceAlive(id));
  backend->StopAll();
  EXPECT_FALSE(backend->IsVoiceAlive(voice));
  EXPECT_FALSE(backend->IsVoiceAlive(many.back()));
}

}  // namespace
