#pragma once
// Microphone devices and their recordings. A recording writes into a clip as real time passes;
// a looping one wraps to the clip's start. An empty device name means the first device.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/IMicrophoneSource.h"

namespace engine {

class Microphone {
 public:
  static std::vector<std::string> devices();
  // Devices come from the capture layer, or from tests with a fake source.
  static void AddDevice(std::string name, std::unique_ptr<IMicrophoneSource> source);
  static void RemoveAllDevices();

  // A new silent mono clip of lengthSec × frequency samples that the device records into; a
  // recording already running on the device is replaced. Nothing (logged) for an unknown
  // device or a length or rate out of range.
  static std::shared_ptr<AudioClip> Start(std::string_view deviceName, bool loop, int lengthSec, int frequency);
  static void End(std::string_view deviceName);
  static bool IsRecording(std::string_view deviceName);
  // The sample position the next sample will be written at; 0 when not recording.
  static int GetPosition(std::string_view deviceName);

  // Moves every recording on; the audio mixer calls it once per frame.
  static void Advance(float realSeconds);
  // The frame loop ended: every recording stops.
  static void EndAll();
};

}  // namespace engine
