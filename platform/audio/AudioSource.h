#pragma once
// Plays clips on the audio back-end: one main voice (Play) and any number of one-shots.
// Disabling or destroying the source silences it.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/object/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return mClip; }
  // A different clip stops what the source is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return mSettings.loop; }
  void SetLoop(bool value);
  float volume() const { return mSettings.volume; }
  void SetVolume(float value);  // clamped to 0..1
  bool mute() const { return mSettings.mute; }
  void SetMute(bool value);
  float pitch() const { return mSettings.pitch; }
  void SetPitch(float value);

  // From the start (or the time set while stopped). A disabled source logs a warning instead.
  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  // The main voice is playing and not paused.
  bool isPlaying() const;
  float time() const;
  void SetTime(float seconds);

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  bool VoiceAlive(VoiceId voice) const;
  VoiceSettings OneShotSettings(float scale) const;
  void PushSettings();

  std::shared_ptr<AudioClip> mClip;
  VoiceSettings mSettings;
  VoiceId mVoice = 0;
  std::vector<OneShot> mOneShots;
  unsigned mGeneration = 0;  // the backend the voices belong to
  bool mPaused = false;
  float mStartTime = 0.0f;
};

}  // namespace engine
