#pragma once
// The process's audio back-end, moved on once per frame (at the frame's input phase, with the
// frame's real time) together with the microphone recordings. Silent unless replaced.
#include <memory>

#include "platform/audio/IAudioBackend.h"

namespace engine {

class AudioMixer {
 public:
  // Joins the running frame loop on first use in it.
  static IAudioBackend& backend();
  // Replace before anything plays: voices of the old backend are gone. Returns the new one.
  static IAudioBackend* SetBackend(std::unique_ptr<IAudioBackend> backend);
  // Changes with every backend replacement, so sources can tell their voices went with it.
  static unsigned generation();
};

}  // namespace engine
