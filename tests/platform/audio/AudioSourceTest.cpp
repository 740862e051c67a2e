/*
 * Drives an audio source frame by frame with fixed time steps, then compares its state with what
 * the silent back-end recorded. The tests call the source directly, step the fixture's game, and
 * read voices and volumes from the back-end's records, which outlive the sounds. Clips last one
 * second and a frame a quarter of that, so expected times and frame numbers can be counted by
 * hand. One test builds a second game to see what its destruction does to playing sounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TypedTweener.h"
#include "tests/platform/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using audiotest::AudioFixture;

// A float tween on the source's volume, the way the game fades its loops.
class VolumeTween : public engine::TypedTweener<float> {
 public:
  // The source is looked up on the tween's own object at each call, so the object must carry an
  // audio source.
  float value() const override { return GetComponent<engine::AudioSource>()->volume(); }
  void SetValue(const float& value) override { GetComponent<engine::AudioSource>()->SetVolume(value); }
};

// One channel of 100 samples at 100 per second lasts one second, which is four fixture steps.
std::shared_ptr<engine::AudioClip> OneSecondClip(const char* name) {
  return engine::AudioClip::FromSamples(name, std::vector<float>(100, 0.5f), 1, 100);
}

class AudioSourceTest : public AudioFixture {
 protected:
  void SetUp() override {
    // The base goes first so that the silent back-end is in place before the source exists.
    AudioFixture::SetUp();
    source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
  }
  engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, LoopPlaysFadesByAVolumeTweenAndStops) {
  source->SetClip(OneSecondClip("theme"));
  source->SetLoop(true);
  source->Play();
  Steps(12);  // three times round the clip
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);

  auto* fade = engine::UITweener::Begin<VolumeTween>(source->gameObject(), 1.0f);
  // The range is set after Begin but before the next step, so the first fade frame already uses
  // it. Two steps are 0.5 s of the 1 s fade, halfway from 1 to 0.
  fade->from = 1.0f;
  fade->to = 0.0f;
  Steps(2);
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  Steps(2);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  source->Stop();
  // Read before the next step, because the record must carry the frame of the Stop call and not
  // the one after it.
  int stopFrame = engine::Time::frameCount();
  Steps(1);

  ASSERT_EQ(backend->records().size(), 1u);
  const auto& record = backend->records()[0];
  EXPECT_EQ(record.clipName, "theme");
  EXPECT_TRUE(record.loop);
  EXPECT_EQ(record.stopFrame, stopFrame);
  EXPECT_FALSE(record.endedByItself);
  // One start entry plus four fade frames makes five, so the twelve looping frames at a steady
  // volume added none.
  ASSERT_EQ(record.volumes.size(), 5u);  // start, then each fade frame
  EXPECT_FLOAT_EQ(record.volumes.front().volume, 1.0f);
  EXPECT_FLOAT_EQ(record.volumes.back().volume, 0.0f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopEndsByItselfInRealTime) {
  engine::Time::SetTimeScale(0.0f);  // sound is not stretched by the game clock
  source->SetClip(OneSecondClip("click"));
  source->Play();
  // Three steps reach 0.75 s and the fourth reaches the clip's end at 1 s, hence stop frame 4.
  Steps(3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  Steps(1);
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(backend->records().size(), 1u);
  EXPECT_TRUE(backend->records()[0].endedByItself);
  EXPECT_EQ(backend->records()[0].stopFrame, 4);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPitchSpeedsItUp) {
  source->SetClip(OneSecondClip("hum"));
  // At pitch 2 a 0.25 s step covers 0.5 s of the clip. The four paused steps add nothing, and one
  // more step reaches the end.
  source->SetPitch(2.0f);
  source->Play();
  Steps(1);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Steps(4);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  Steps(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithTheSource) {
  source->SetClip(OneSecondClip("music"));
  source->SetLoop(true);
  source->SetVolume(0.5f);
  source->Play();
  source->PlayOneShot(OneSecondClip("pop"), 0.5f);
  EXPECT_EQ(backend->liveVoiceCount(), 2);
  // The one-shot's scale multiplies the source's volume: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(backend->RecordsOf("pop").at(0).volumes.at(0).volume, 0.25f);
  source->Stop();
  EXPECT_EQ(backend->liveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, DisablingSilencesAndADisabledSourceDoesNotPlay) {
  vhtest::LogCapture log;
  source->SetClip(OneSecondClip("loop"));
  source->SetLoop(true);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend->liveVoiceCount(), 0);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains("cannot play a disabled audio source"));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  source->SetClip(OneSecondClip("a"));
  source->Play();
  source->SetClip(OneSecondClip("b"));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NE(backend->RecordsOf("a").at(0).stopFrame, -1);
}

TEST_F(AudioSourceTest, TearingDownAWorldSilencesItsSources) {
  auto* other = new vhtest::TestGame();  // a world of its own, gone before the fixture's
  auto* speaker = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
  speaker->SetClip(OneSecondClip("late"));
  // A loop does not end by itself, so the zero voice count below must come from the teardown.
  speaker->SetLoop(true);
  speaker->Play();
  // Steps() would advance the fixture's game, so this world is stepped directly.
  other->StepFrames(2, audiotest::kStep);
  delete other;
  EXPECT_EQ(backend->liveVoiceCount(), 0);
}

}  // namespace
