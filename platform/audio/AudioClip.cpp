/*
 * Builds sound clips from decoded files, given samples or silence, and copies samples in and out
 * of them as a ring. The factories all end in FromSamples, which checks the shape before the
 * private constructor runs. A rejected input is logged with the clip's name and gives null.
 * Positions are counted in frames, one sample per channel, while the stored vector is interleaved.
 */
#include "platform/audio/AudioClip.h"

#include <climits>
#include <optional>

#include "platform/audio/OggDecoder.h"
#include "platform/audio/WavDecoder.h"
#include "platform/log/Debug.h"

namespace engine {
namespace {

constexpr std::string_view kClipErrorPrefix = "AudioClip: ";
constexpr int kMostChannels = 8;

void LogClipError(std::string_view name, std::string_view reason) {
  Debug::LogError(std::string(kClipErrorPrefix) + std::string(name) + ": " + std::string(reason));
}

bool ValidShape(std::string_view name, std::size_t count, int channels, int frequency) {
  if (channels < 1 || channels > kMostChannels || frequency <= 0) {
    LogClipError(name, "bad channel count or sample rate");
    return false;
  }
  // The samples must make whole frames: 7 samples in 2 channels are refused. The frame count must
  // also fit the int that holds it. An empty vector passes and makes a clip of no frames.
  if (count % static_cast<std::size_t>(channels) != 0 || count / static_cast<std::size_t>(channels) > INT_MAX) {
    LogClipError(name, "sample count does not fit the channels");
    return false;
  }
  return true;
}

std::shared_ptr<AudioClip> FromPcm(std::string name, std::optional<PcmAudio> pcm, const std::string& error) {
  if (!pcm) {
    LogClipError(name, error);
    return nullptr;
  }
  return AudioClip::FromSamples(std::move(name), std::move(pcm->samples), pcm->channels, pcm->frequency);
}

}  // namespace

// Divides by channels, so it relies on ValidShape having refused zero.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : mName(std::move(name)),
      mData(std::move(data)),
      mChannels(channels),
      mFrequency(frequency),
      mFrames(static_cast<int>(mData.size() / static_cast<std::size_t>(channels))) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  if (lengthSamples < 0) {
    LogClipError(name, "negative length");
    return nullptr;
  }
  // A channel count below 1 is sized as 1, since a negative one would convert to an enormous size;
  // FromSamples still receives the original count and refuses it.
  std::size_t count = static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels < 1 ? 1 : channels);
  return FromSamples(std::move(name), std::vector<float>(count), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int frequency) {
  if (!ValidShape(name, interleaved.size(), channels, frequency)) return nullptr;
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
  std::string error;
  auto pcm = DecodeWav(bytes, error);
  return FromPcm(std::move(name), std::move(pcm), error);
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, std::string_view bytes) {
  std::string error;
  auto pcm = DecodeOgg(bytes, error);
  return FromPcm(std::move(name), std::move(pcm), error);
}

// Callers must rule out an empty clip first, as the remainder divides by the frame count. Adding
// frames brings negative offsets into range: with 10 stereo frames, offset -1 becomes frame 9,
// index 18, and offset 12 becomes frame 2, index 4.
std::size_t AudioClip::StartIndex(int offsetSamples) const {
  long long frames = mFrames;
  long long start = ((offsetSamples % frames) + frames) % frames;
  return static_cast<std::size_t>(start) * static_cast<std::size_t>(mChannels);
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (mData.empty()) return false;
  std::size_t at = StartIndex(offsetSamples);
  for (float& sample : out) {
    sample = mData[at];
    // Wraps per sample, so an out span longer than the clip gets the clip repeated.
    if (++at == mData.size()) at = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
  if (mData.empty()) return false;
  std::size_t at = StartIndex(offsetSamples);
  for (float sample : in) {
    mData[at] = sample;
    // Input longer than the clip wraps too, and its later samples replace the earlier ones.
    if (++at == mData.size()) at = 0;
  }
  return true;
}

}  // namespace engine
