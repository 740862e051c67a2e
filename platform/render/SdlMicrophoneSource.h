#pragma once
// A capture device of SDL as a microphone source: mono float samples queued by SDL, taken
// without blocking; when the device has not delivered enough yet, the rest reads as silence.
#include <memory>
#include <span>
#include <string>

#include "platform/audio/IMicrophoneSource.h"

namespace engine {

class SdlMicrophoneSource final : public IMicrophoneSource {
 public:
  // Registers the first capture device SDL lists as the first microphone; false (nothing
  // registered) when SDL lists none or it cannot be opened.
  static bool RegisterFirstDevice(int frequency);

  ~SdlMicrophoneSource() override;
  void Read(std::span<float> out) override;

 private:
  explicit SdlMicrophoneSource(unsigned int device) : mDevice(device) {}

  unsigned int mDevice;
};

}  // namespace engine
