#pragma once
// A sound: interleaved float samples with their channel count and rate. Made from WAV or Ogg
// bytes, from samples, or empty for a recording.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Each gives nothing, after logging why, when its input is bad.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                int frequency);
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);
  static std::shared_ptr<AudioClip> FromOgg(std::string name, std::string_view bytes);

  const std::string& name() const { return mName; }
  int samples() const { return mFrames; }  // per channel
  int channels() const { return mChannels; }
  int frequency() const { return mFrequency; }
  float length() const { return static_cast<float>(mFrames) / static_cast<float>(mFrequency); }
  const std::vector<float>& data() const { return mData; }

  // Copies interleaved samples starting at a sample position, wrapping past the end (so a
  // looping recording reads across its seam). False when the clip holds nothing.
  bool GetData(std::span<float> out, int offsetSamples) const;
  bool SetData(std::span<const float> in, int offsetSamples);

 private:
  AudioClip(std::string name, std::vector<float> data, int channels, int frequency);
  std::size_t StartIndex(int offsetSamples) const;

  std::string mName;
  std::vector<float> mData;
  int mChannels;
  int mFrequency;
  int mFrames;
};

}  // namespace engine
