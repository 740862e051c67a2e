#pragma once
// Where a microphone device's samples come from (a capture device, or a fake in tests).
#include <span>

namespace engine {

class IMicrophoneSource {
 public:
  virtual ~IMicrophoneSource() = default;
  // Fills out with the next mono samples in -1..1.
  virtual void Read(std::span<float> out) = 0;
};

}  // namespace engine
