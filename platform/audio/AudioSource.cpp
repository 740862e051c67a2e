/*
 * Turns play, pause and setting calls on a component into voices of the shared audio back-end. The
 * source keeps the ids of its main voice and one-shots, plus the generation of the back-end that
 * issued them. Ids are passed on only while that generation is current, because a replaced
 * back-end takes its voices with it. Setting changes are stored first and then pushed to the
 * running voices, so they also hold for later plays.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"

namespace engine {
namespace {
constexpr std::string_view kDisabledSourceWarning = "AudioSource: cannot play a disabled audio source on ";
}

bool AudioSource::VoiceAlive(VoiceId voice) const {
  // Id 0 means no voice. The generation is compared before the back-end is asked, so an old id is
  // never mistaken for a voice of the new one.
  return voice != 0 && mGeneration == AudioMixer::generation() && AudioMixer::backend().IsVoiceAlive(voice);
}

// Scales the source's volume for one shot: volume 0.5 with scale 0.4 plays at 0.2. Looping is
// forced off so that a looping source's one-shots still end.
VoiceSettings AudioSource::OneShotSettings(float scale) const {
  VoiceSettings settings = mSettings;
  settings.volume = mSettings.volume * scale;
  settings.loop = false;
  return settings;
}

void AudioSource::PushSettings() {
  if (mGeneration != AudioMixer::generation()) return;
  IAudioBackend& backend = AudioMixer::backend();
  if (mVoice) backend.UpdateVoice(mVoice, mSettings);
  for (const OneShot& shot : mOneShots) backend.UpdateVoice(shot.voice, OneShotSettings(shot.scale));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves playback and position untouched.
  if (clip == mClip) return;
  if (mVoice && mGeneration == AudioMixer::generation()) AudioMixer::backend().StopVoice(mVoice);
  mVoice = 0;
  mPaused = false;
  mStartTime = 0.0f;
  mClip = std::move(clip);
}

void AudioSource::SetLoop(bool value) {
  mSettings.loop = value;
  // Only the main voice is told, since one-shots ignore the loop setting.
  if (mVoice && mGeneration == AudioMixer::generation()) AudioMixer::backend().UpdateVoice(mVoice, mSettings);
}

void AudioSource::SetVolume(float value) {
  mSettings.volume = std::clamp(value, 0.0f, 1.0f);
  PushSettings();
}

void AudioSource::SetMute(bool value) {
  mSettings.mute = value;
  PushSettings();
}

void AudioSource::SetPitch(float value) {
  mSettings.pitch = value;
  PushSettings();
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning(std::string(kDisabledSourceWarning) + gameObject()->name());
    return;
  }
  IAudioBackend& backend = AudioMixer::backend();
  if (mVoice && mGeneration == AudioMixer::generation()) backend.StopVoice(mVoice);
  mVoice = 0;
  mPaused = false;
  if (!mClip) return;
  // One-shot ids from a replaced back-end must go before the new generation is adopted, or they
  // would pass for current ones.
  if (mGeneration != AudioMixer::generation()) mOneShots.clear();
  mGeneration = AudioMixer::generation();
  mVoice = backend.StartVoice(mClip, mSettings, mStartTime);
  // A time set while stopped serves one play; the next starts at 0 again.
  mStartTime = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning(std::string(kDisabledSourceWarning) + gameObject()->name());
    return;
  }
  if (!clip) return;
  IAudioBackend& backend = AudioMixer::backend();
  if (mGeneration != AudioMixer::generation()) {
    mVoice = 0;
    mOneShots.clear();
    mGeneration = AudioMixer::generation();
  }
  // Finished one-shots are dropped here, which keeps the list from growing with every call.
  std::erase_if(mOneShots, [&](const OneShot& shot) { return !backend.IsVoiceAlive(shot.voice); });
  float scale = std::max(0.0f, volumeScale);
  VoiceId voice = backend.StartVoice(std::move(clip), OneShotSettings(scale), 0.0f);
  // The scale is kept beside the id so that PushSettings can work out the shot's volume again
  // after a change. A voice of 0 did not start and is not recorded.
  if (voice) mOneShots.push_back({voice, scale});
}

void AudioSource::Stop() {
  if (mGeneration == AudioMixer::generation()) {
    IAudioBackend& backend = AudioMixer::backend();
    if (mVoice) backend.StopVoice(mVoice);
    for (const OneShot& shot : mOneShots) backend.StopVoice(shot.voice);
  }
  mVoice = 0;
  mOneShots.clear();
  mPaused = false;
  mStartTime = 0.0f;
}

void AudioSource::Pause() {
  if (mPaused || !VoiceAlive(mVoice)) return;
  mPaused = true;
  IAudioBackend& backend = AudioMixer::backend();
  backend.PauseVoice(mVoice, true);
  for (const OneShot& shot : mOneShots) backend.PauseVoice(shot.voice, true);
}

void AudioSource::UnPause() {
  if (!mPaused) return;
  mPaused = false;
  // After a back-end change there is nothing to resume; only the flag is cleared.
  if (mGeneration != AudioMixer::generation()) return;
  IAudioBackend& backend = AudioMixer::backend();
  if (mVoice) backend.PauseVoice(mVoice, false);
  for (const OneShot& shot : mOneShots) backend.PauseVoice(shot.voice, false);
}

bool AudioSource::isPlaying() const { return !mPaused && VoiceAlive(mVoice); }

// With no live voice this is the time the next Play starts from, so it reads 0 once a clip has run
// out.
float AudioSource::time() const { return VoiceAlive(mVoice) ? AudioMixer::backend().VoiceTime(mVoice) : mStartTime; }

void AudioSource::SetTime(float seconds) {
  // Without a clip the length is 0, so any time becomes 0. With a 2-second clip, 5 becomes 2 and
  // -1 becomes 0.
  float length = mClip ? mClip->length() : 0.0f;
  float clamped = std::clamp(seconds, 0.0f, length);
  if (VoiceAlive(mVoice)) AudioMixer::backend().SeekVoice(mVoice, clamped);
  else mStartTime = clamped;
}

}  // namespace engine
