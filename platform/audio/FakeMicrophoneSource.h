#pragma once
// A microphone that says a given sequence of samples, then silence (or the sequence again).
#include <cstddef>
#include <vector>

#include "platform/audio/IMicrophoneSource.h"

namespace engine {

class FakeMicrophoneSource final : public IMicrophoneSource {
 public:
  explicit FakeMicrophoneSource(std::vector<float> samples, bool repeat = false)
      : mSamples(std::move(samples)), mRepeat(repeat) {}

  void Read(std::span<float> out) override;
  std::size_t samplesRead() const { return mRead; }

 private:
  std::vector<float> mSamples;
  bool mRepeat;
  std::size_t mRead = 0;
};

}  // namespace engine
