#pragma once
// Plays voices aloud through SDL_mixer. Voice time, ends and loops run on the frame's real time
// like the silent backend's, and the sound follows them; pitch moves the time only, the sound
// plays at its own speed.
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend final : public IAudioBackend {
 public:
  // Null when no sound device opens (logged); the silent backend then stays.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  VoiceId StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float startSeconds) override;
  void UpdateVoice(VoiceId voice, const VoiceSettings& settings) override;
  void PauseVoice(VoiceId voice, bool paused) override;
  void SeekVoice(VoiceId voice, float seconds) override;
  void StopVoice(VoiceId voice) override;
  bool IsVoiceAlive(VoiceId voice) const override;
  float VoiceTime(VoiceId voice) const override;
  void Advance(float realSeconds) override;
  void StopAll() override;

 private:
  // A clip's samples in the device's format.
  struct DeviceSamples {
    std::weak_ptr<const AudioClip> clip;
    std::vector<unsigned char> bytes;
  };
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<DeviceSamples> samples;
    VoiceSettings settings;
    float time = 0;
    bool paused = false;
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
  };

  MixerAudioBackend(int frequency, unsigned short format, int channels);
  std::shared_ptr<DeviceSamples> SamplesOf(const std::shared_ptr<const AudioClip>& clip);
  // Starts the sound at the voice's time, replacing what it played before.
  void Play(Voice& voice);
  void Silence(Voice& voice);
  void ApplyVolume(const Voice& voice) const;
  bool OwnsChannel(const Voice& voice) const;

  int mFrequency;
  unsigned short mFormat;
  int mChannels;
  int mFrameBytes;
  std::map<VoiceId, Voice> mVoices;
  std::map<const AudioClip*, std::shared_ptr<DeviceSamples>> mSamples;
  VoiceId mNextVoice = 1;
};

}  // namespace engine
