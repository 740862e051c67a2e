/*
 * Feeds the audio clip loaders with WAV files assembled byte by byte, and checks format, length
 * and the samples converted to floats. The sample helpers turn numbers into a payload, and the WAV
 * builder puts chunk headers around it. Damaged input starts from such files or from short strings
 * and must give null and one logged error. Clips made straight from samples are tested for valid
 * shape and for reading past their end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "tests/support/LogCapture.h"

namespace {

// Low byte first, as WAV stores its numbers, on any host.
void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A WAV file as a recorder writes it, with an odd-sized chunk before the data to test padding.
std::string MakeWav(std::uint16_t format, int channels, int rate, int bits, const std::string& payload) {
  std::string fmt;
  Put16(fmt, format);
  Put16(fmt, static_cast<std::uint16_t>(channels));
  Put32(fmt, static_cast<std::uint32_t>(rate));
  Put32(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8));
  Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
  Put16(fmt, static_cast<std::uint16_t>(bits));
  std::string body = "WAVE";
  body += "fmt ";
  Put32(body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt;
  body += "LIST";
  // The chunk states 3 bytes but takes up 4, since chunks are padded to an even length. A reader
  // that skips just 3 would miss the data chunk.
  Put32(body, 3);
  body += std::string("abc") + '\0';
  body += "data";
  Put32(body, static_cast<std::uint32_t>(payload.size()));
  body += payload;
  std::string file = "RIFF";
  Put32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

std::string Pcm16(const std::vector<std::int16_t>& samples) {
  std::string out;
  // The unsigned cast keeps the two's complement bits: -32768 becomes 0x8000 and is written as 00
  // 80.
  for (auto s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

std::string Float32(const std::vector<float>& samples) {
  std::string out;
  for (float s : samples) {
    std::uint32_t raw;
    // Copies the bits of the float unchanged; a cast would convert the value and lose the
    // fraction.
    std::memcpy(&raw, &s, sizeof raw);
    Put32(out, raw);
  }
  return out;
}

TEST(AudioClipTest, GeneratedWavFilesParse) {
  struct Case {
    std::string name;
    std::string file;
    int channels;
    int rate;
    int samples;
    std::vector<float> first;
  };
  // 16-bit samples are divided by 32768, so 16384 reads as 0.5. 8-bit samples are unsigned around
  // 128, so 0xC0, or 192, gives 64 / 128 = 0.5 and 0 gives -1. The last case has three samples for
  // two channels: one whole frame is kept and the third sample dropped.
  std::vector<Case> cases = {
      {"pcm16 stereo", MakeWav(1, 2, 22050, 16, Pcm16({16384, -32768, 0, 32767})), 2, 22050, 2,
       {0.5f, -1.0f, 0.0f, 32767.0f / 32768.0f}},
      {"pcm8 mono", MakeWav(1, 1, 8000, 8, std::string("\x80\xC0\x00", 3)), 1, 8000, 3, {0.0f, 0.5f, -1.0f}},
      {"float mono", MakeWav(3, 1, 44100, 32, Float32({0.25f, -0.75f})), 1, 44100, 2, {0.25f, -0.75f}},
      {"cut data keeps whole frames", MakeWav(1, 2, 100, 16, Pcm16({1, 2, 3})), 2, 100, 1,
       {1.0f / 32768.0f, 2.0f / 32768.0f}},
  };
  // The cut case claims more data than the file holds.
  std::string& cut = cases.back().file;
  // The payload is the last 6 bytes and its size the 4 before them; the size now claims 64 bytes.
  cut.replace(cut.size() - 6 - 4, 4, std::string("\x40\x00\x00\x00", 4));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = engine::AudioClip::FromWav(c.name, c.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->samples(), c.samples);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples) / static_cast<float>(c.rate));
    std::vector<float> read(c.first.size());
    ASSERT_TRUE(clip->GetData(read, 0));
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_FLOAT_EQ(read[i], c.first[i]) << i;
  }
}

TEST(AudioClipTest, DamagedFilesFailWithALoggedError) {
  std::string wav = MakeWav(1, 1, 8000, 16, Pcm16({1, 2}));
  std::string noData = wav.substr(0, wav.find("data"));
  std::string chunkPastEnd = wav;
  // The size sits after the 12-byte RIFF header and the 4-byte chunk name, and changes from 16 to
  // 65535.
  chunkPastEnd.replace(16, 4, std::string("\xFF\xFF\x00\x00", 4));  // the fmt chunk's size
  struct Case {
    std::string name;
    std::string bytes;
    bool ogg;
  };
  std::vector<Case> cases = {
      {"empty", "", false},
      {"riff header only", "RIFF\x04\x00\x00\x00WAVE", false},
      {"not riff", "ID3 this is an mp3", false},
      {"24-bit", MakeWav(1, 1, 8000, 24, "abcdef"), false},
      {"no channels", MakeWav(1, 0, 8000, 16, "ab"), false},
      {"no data chunk", noData, false},
      {"chunk past end", chunkPastEnd, false},
      {"ogg empty", "", true},
      {"ogg magic then junk", std::string("OggS") + std::string(200, '\x5A'), true},
      {"wav given as ogg", wav, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vhtest::LogCapture log;
    auto clip = c.ogg ? engine::AudioClip::FromOgg(c.name, c.bytes) : engine::AudioClip::FromWav(c.name, c.bytes);
    EXPECT_EQ(clip, nullptr);
    // One error per file, so a failure is not reported again further up.
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("AudioClip: " + c.name));
  }
}

TEST(AudioClipTest, MadeClipsCheckTheirShapeAndWrapOnRead) {
  vhtest::LogCapture log;
  // Three samples cannot be split evenly between two channels.
  EXPECT_EQ(engine::AudioClip::FromSamples("odd", {1, 2, 3}, 2, 100), nullptr);
  EXPECT_EQ(engine::AudioClip::Create("none", 10, 0, 100), nullptr);
  EXPECT_EQ(engine::AudioClip::Create("negative", -1, 1, 100), nullptr);
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 3);

  auto clip = engine::AudioClip::FromSamples("stereo", {1, 2, 3, 4, 5, 6}, 2, 100);
  std::vector<float> read(4);
  ASSERT_TRUE(clip->GetData(read, 2));
  // The offset counts frames, not samples: 2 starts at the third frame, 5 and 6, and then reading
  // wraps to the first, 1 and 2.
  EXPECT_EQ(read, (std::vector<float>{5, 6, 1, 2}));
  auto empty = engine::AudioClip::Create("empty", 0, 1, 100);
  // A clip of zero length may be made, but it has nothing to wrap around to, so reading reports
  // failure.
  EXPECT_FALSE(empty->GetData(read, 0));
}

}  // namespace
