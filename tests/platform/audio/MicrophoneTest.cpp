/*
 * Records from a fake device whose sample values carry their own index, so each read shows which
 * moment of the input landed in which slot of the clip. Stepping the fixture's game moves the
 * recording forward, and the tests compare position and contents with the elapsed time multiplied
 * by the rate. The device list is static state, so it is filled in SetUp and cleared by the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/FakeMicrophoneSource.h"
#include "platform/audio/Microphone.h"
#include "tests/platform/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using audiotest::AudioFixture;

// Sample i of the fake voice is i / 1000, so a read tells where it came from.
std::vector<float> Ramp(int count) {
  std::vector<float> samples;
  for (int i = 0; i < count; ++i) samples.push_back(static_cast<float>(i) / 1000.0f);
  return samples;
}

class MicrophoneTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    engine::Microphone::AddDevice("Fake Mic", std::make_unique<engine::FakeMicrophoneSource>(Ramp(1000)));
  }
};

TEST_F(MicrophoneTest, SamplesReadBackFromTheRecordingPositionAcrossTheWrap) {
  EXPECT_EQ(engine::Microphone::devices(), std::vector<std::string>{"Fake Mic"});
  auto clip = engine::Microphone::Start("Fake Mic", true, 1, 100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 100);
  EXPECT_TRUE(engine::Microphone::IsRecording("Fake Mic"));
  EXPECT_EQ(engine::Microphone::GetPosition("Fake Mic"), 0);

  // 2 steps * 0.25 s * 100 samples per second = 50, so the read of slots 40 to 49 stays behind the
  // recording position.
  Steps(2);
  EXPECT_EQ(engine::Microphone::GetPosition("Fake Mic"), 50);
  std::vector<float> read(10);
  ASSERT_TRUE(clip->GetData(read, 40));
  EXPECT_FLOAT_EQ(read[0], 0.040f);
  EXPECT_FLOAT_EQ(read[9], 0.049f);

  Steps(3);  // 125 samples into a 100-sample loop
  EXPECT_EQ(engine::Microphone::GetPosition("Fake Mic"), 25);
  // Slots 95 to 99 still hold the first round, while slots 0 to 4 were overwritten by samples 100
  // to 104. The read runs over the clip's end and joins both.
  ASSERT_TRUE(clip->GetData(read, 95));
  std::vector<float> expected = {0.095f, 0.096f, 0.097f, 0.098f, 0.099f, 0.100f, 0.101f, 0.102f, 0.103f, 0.104f};
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_FLOAT_EQ(read[i], expected[i]) << i;

  engine::Microphone::End("");  // the first device
  EXPECT_FALSE(engine::Microphone::IsRecording("Fake Mic"));
  EXPECT_EQ(engine::Microphone::GetPosition("Fake Mic"), 0);
}

TEST_F(MicrophoneTest, RecordingThatDoesNotLoopEndsWhenFull) {
  auto clip = engine::Microphone::Start("", false, 1, 100);
  ASSERT_NE(clip, nullptr);
  // Five steps offer 125 samples to a clip of 100, so the recording has to end by itself.
  Steps(5);
  EXPECT_FALSE(engine::Microphone::IsRecording(""));
  std::vector<float> last(1);
  clip->GetData(last, 99);
  EXPECT_FLOAT_EQ(last[0], 0.099f);
}

TEST_F(MicrophoneTest, FramesThatDoNotDivideTheRateDoNotDrift) {
  // A frame is worth 16.67 samples. Dropping the fraction each frame would give 60 * 16 = 960
  // instead of 1000. The ten-second clip keeps the position from wrapping.
  engine::Microphone::Start("Fake Mic", true, 10, 1000);
  game.StepFrames(60);  // one second of 1/60 s frames
  EXPECT_NEAR(engine::Microphone::GetPosition("Fake Mic"), 1000, 1);
}

TEST_F(MicrophoneTest, BadStartsAreLoggedAndGiveNoClip) {
  vhtest::LogCapture log;
  struct Case {
    const char* device;
    int seconds;
    int rate;
  };
  // An unknown device, no length, no rate, and a length whose 4,410,000,000 samples do not fit in
  // 32 bits.
  for (const Case& c : {Case{"Nobody", 1, 100}, Case{"Fake Mic", 0, 100}, Case{"Fake Mic", 1, 0},
                        Case{"Fake Mic", 100000, 44100}}) {
    SCOPED_TRACE(c.device);
    EXPECT_EQ(engine::Microphone::Start(c.device, true, c.seconds, c.rate), nullptr);
  }
  EXPECT_EQ(log.Count("Microphone: "), 4);
  EXPECT_FALSE(engine::Microphone::IsRecording("Fake Mic"));
}

TEST(MicrophoneWithoutDevices, ListsNoneAndRecordsNothing) {
  // This test runs without the fixture, so it empties the shared device list itself.
  engine::Microphone::RemoveAllDevices();
  vhtest::LogCapture log;
  EXPECT_TRUE(engine::Microphone::devices().empty());
  EXPECT_EQ(engine::Microphone::Start("", true, 1, 100), nullptr);
  EXPECT_EQ(engine::Microphone::GetPosition(""), 0);
}

}  // namespace
