/*
 * Checks how recorded sound becomes a level and how a level becomes a choice of actors. The first
 * part feeds a fake microphone with known samples, lets a short looping clip record in small steps
 * and reads the largest square of the newest samples. The second part calls the selection directly
 * with levels around its limits. Recording needs a device before VolumeInitial, which is why the
 * tests add their samples first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modes/volume/VolumeManager.h"
#include "modes/volume/VolumeReveal.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/FakeMicrophoneSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/math/Random.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

class VolumeLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioMixer::SetBackend(std::make_unique<engine::SilentAudioBackend>());
    // The device list is shared by the whole process, so it is emptied before and after each test.
    engine::Microphone::RemoveAllDevices();
    volume = engine::GameObject::Create("Volume")->AddComponent<vh::VolumeManager>();
    // A one second clip at 1000 samples makes sample positions easy to work out: 0.1 s is 100
    // samples.
    volume->RecordDuation = 1;
    volume->RecordDuationSample = 1000;
  }
  void TearDown() override { engine::Microphone::RemoveAllDevices(); }
  // A device saying the samples once, then silence.
  void Say(std::vector<float> samples) {
    engine::Microphone::AddDevice("mic", std::make_unique<engine::FakeMicrophoneSource>(std::move(samples)));
  }
  // Real seconds of recording at 1000 Hz.
  void Record(double seconds) { game.StepSeconds(seconds, 0.01); }

  vhtest::TestGame game;
  vh::VolumeManager* volume = nullptr;
};

TEST_F(VolumeLevelTest, TheLevelIsTheLargestSquareOfTheLast128SamplesTimesTheFactor) {
  std::vector<float> samples(2000, 0.1f);
  // After 0.2 s the window covers samples 72 to 199. It holds the -0.5, whose square 0.25 is
  // doubled by the factor, but not the 0.9, which would give 1.62.
  samples[150] = -0.5f;  // within the last 128 of the first 200
  samples[40] = 0.9f;    // older than the last 128
  Say(samples);
  volume->Factor = 2.0f;
  volume->VolumeInitial();
  EXPECT_EQ(volume->DeviceName(), "mic");
  Record(0.1);
  EXPECT_FLOAT_EQ(volume->GetMaxVolume(), 0.0f) << "fewer than 128 samples";
  Record(0.1);
  EXPECT_FLOAT_EQ(volume->GetMaxVolume(), 0.25f * 2.0f);
  volume->Release();
  EXPECT_FALSE(engine::Microphone::IsRecording("mic"));
  EXPECT_FLOAT_EQ(volume->GetMaxVolume(), 0.0f);
}

TEST_F(VolumeLevelTest, TheLoopsWrapReadsNothingForAMoment) {
  Say(std::vector<float>(5000, 0.5f));
  volume->VolumeInitial();
  // The write position is 50 after the wrap, fewer than the 128 samples needed, so the level is 0
  // instead of reaching back over the clip's end. At 150 it reads 0.5 squared again.
  Record(1.05);  // the 1 s clip wrapped 50 samples ago
  EXPECT_FLOAT_EQ(volume->GetMaxVolume(), 0.0f);
  Record(0.1);
  EXPECT_FLOAT_EQ(volume->GetMaxVolume(), 0.25f);
}

TEST_F(VolumeLevelTest, ASmallFlushSizeStillReads128SamplesAndNoDeviceGivesSilence) {
  volume->VolumeInitial();
  EXPECT_FLOAT_EQ(volume->GetMaxVolume(), 0.0f) << "no device: no recording";
  std::vector<float> samples(2000, 0.0f);
  // After 0.22 s the last 128 samples are 92 to 219 and include this one. The last 16 would be 204
  // to 219 and give 0, so the result shows that FlushSize does not narrow the window.
  samples[180] = 1.0f;
  samples[100] = 0.6f;
  Say(samples);
  volume->FlushSize = 16;
  // Called again because the first call found no device to record from.
  volume->VolumeInitial();
  Record(0.22);
  EXPECT_FLOAT_EQ(volume->GetMaxVolume(), 1.0f);
}

TEST(VolumeRevealTest, LevelsPickActorsByTheirShare) {
  struct Case {
    float volume;
    int actors;
    int senseFactor;
    int picked;
    bool loud;
  };
  // The count is the level times the actors, divided by the sense factor and rounded down: 0.5 *
  // 10 / 2 = 2.5 gives 2.
  const vh::VolumeRevealSettings defaults;
  const Case cases[] = {
      {0.05f, 10, 1, 0, false},  // exactly the low limit
      {0.06f, 10, 1, 0, false},  // above it, floor(0.6) = 0
      {0.5f, 10, 1, 5, false},
      {0.5f, 10, 2, 2, false},
      {1.0f, 10, 1, 10, false},  // the upper limit itself is not above it
      {1.7f, 10, 1, 10, true},   // above: counts as 1
      {0.5f, 10, 0, 5, false},   // a sense factor of 0 counts as 1
      {0.5f, 10, -3, 5, false},
  };
  for (const Case& c : cases) {
    vh::VolumeRevealSettings settings = defaults;
    settings.SenseFactor = c.senseFactor;
    int loud = 0;
    // The same seed for every case keeps the picks repeatable; the checks hold for any order.
    engine::Random::InitState(3);
    const std::vector<int> pick = vh::VolumeReveal::GetActiveRandArray(settings, c.volume, c.actors, [&loud] { ++loud; });
    EXPECT_EQ(static_cast<int>(pick.size()), c.picked) << c.volume << " / " << c.senseFactor;
    EXPECT_EQ(loud, c.loud ? 1 : 0) << c.volume;
    std::vector<int> sorted = pick;
    // Sorting puts equal positions side by side, which is what adjacent_find needs to notice a
    // repeated actor.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "distinct actors";
    for (int position : pick) EXPECT_TRUE(position >= 0 && position < c.actors);
  }
  vhtest::LogCapture log;
  vh::VolumeRevealSettings zero;
  zero.SenseFactor = 0;
  // Called only for the message it logs.
  vh::VolumeReveal::PickCount(zero, 0.5f, 10);
  EXPECT_TRUE(log.Contains("VolumePlay: SenseFactor below 1 counts as 1: 0"));
}

}  // namespace
