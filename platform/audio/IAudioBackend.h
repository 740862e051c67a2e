#pragma once
// Where sound goes: voices started from clips, changed, stopped and moved on with real time.
// The silent backend serves tests and headless runs; a device backend replaces it.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

struct VoiceSettings {
  float volume = 1.0f;
  bool mute = false;
  float pitch = 1.0f;
  bool loop = false;
  bool operator==(const VoiceSettings&) const = default;
};

using VoiceId = int;  // 0 is no voice

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;

  virtual VoiceId StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                             float startSeconds) = 0;
  virtual void UpdateVoice(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void PauseVoice(VoiceId voice, bool paused) = 0;
  virtual void SeekVoice(VoiceId voice, float seconds) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
  // True from the start until the voice is stopped or, not looping, reaches its clip's end.
  virtual bool IsVoiceAlive(VoiceId voice) const = 0;
  virtual float VoiceTime(VoiceId voice) const = 0;

  // Once per frame with the frame's real time.
  virtual void Advance(float realSeconds) = 0;
  // The frame loop ended: every voice goes.
  virtual void StopAll() = 0;
};

}  // namespace engine
