/*
 * Feeds preset samples to a reader, either repeating them or following them with silence once they
 * run out.
 */
#include "platform/audio/FakeMicrophoneSource.h"

namespace engine {

void FakeMicrophoneSource::Read(std::span<float> out) {
  for (float& sample : out) {
    if (mRepeat && !mSamples.empty()) sample = mSamples[mRead % mSamples.size()];
    else sample = mRead < mSamples.size() ? mSamples[mRead] : 0.0f;
    ++mRead;
  }
}

}  // namespace engine
