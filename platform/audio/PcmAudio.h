#pragma once
// Decoded sound: interleaved float samples in -1..1.
#include <vector>

namespace engine {

struct PcmAudio {
  int channels = 0;
  int frequency = 0;
  std::vector<float> samples;
};

}  // namespace engine
