#pragma once
// An audio clip: the WAV or OGG file with its length and format read from its headers.
#include <string>

#include "platform/assets/Asset.h"

namespace engine {

enum class AudioEncoding { Wav, Ogg };

struct AudioInfo {
  AudioEncoding encoding = AudioEncoding::Wav;
  int channels = 0;
  int frequency = 0;       // samples per second
  long long samples = 0;   // per channel
  float length = 0.0f;     // seconds
};

class AudioClipAsset final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::AudioClip;

  AudioClipAsset(std::string name, AudioInfo info, std::string data)
      : Asset(std::move(name), kType), mInfo(info), mData(std::move(data)) {}

  const AudioInfo& info() const { return mInfo; }
  float length() const { return mInfo.length; }
  int channels() const { return mInfo.channels; }
  int frequency() const { return mInfo.frequency; }
  long long samples() const { return mInfo.samples; }
  const std::string& data() const { return mData; }

 private:
  AudioInfo mInfo;
  std::string mData;
};

}  // namespace engine
