#pragma once
// A group of sounds: one-shots that play to their end and give their source back, and loops
// known by an id counting from 1 that run until stopped. A mutex group plays everything on
// one source of its own; a one-shot group takes a pooled source per sound.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"

namespace vh {

class SoundHelper;

class SoundGroup : public std::enable_shared_from_this<SoundGroup> {
 public:
  static constexpr const char* kNotFoundId = "SoundGroup: Not found Id:";

  explicit SoundGroup(bool mutex);
  virtual ~SoundGroup() = default;
  SoundGroup(const SoundGroup&) = delete;
  SoundGroup& operator=(const SoundGroup&) = delete;

  float Volume() const { return mVolume; }
  void SetVolume(float value);
  bool Enable() const { return mEnable; }
  // Off stops every loop (their ids stay); on plays them again from the start, except loops
  // that are fading out.
  void SetEnable(bool value);
  bool Mute() const { return mMute; }
  void SetMute(bool value);

  void Play(std::shared_ptr<engine::AudioClip> clip);
  void Play(const std::string& clipName, const std::string& groupName);
  // The loop's id, 0 when nothing was played.
  int PlayLoop(std::shared_ptr<engine::AudioClip> clip);
  int PlayLoop(const std::string& clipName, const std::string& groupName);
  void StopLoop(int id);
  // Fades the loop out over `time` seconds, then gives its source back. A loop already
  // fading keeps its first fade.
  void StopLoop(int id, float time);
  std::shared_ptr<SoundHelper> GetSoundHelper(const std::string& groupName);

  engine::AudioSource* GetAudioSource();
  void ReturnAudioSource(engine::AudioSource* source);
  bool IsLoopRecorded(int id) const { return mLoopSoundMap.count(id) > 0; }

 private:
  static engine::Task FadeOut(std::weak_ptr<SoundGroup> group, bool mutex, int id,
                              engine::Ref<engine::AudioSource> source, float time);
  // Gives back the loop's source unless something else already did.
  void FinishFade(int id, engine::AudioSource* source);

  engine::Ref<engine::AudioSource> mAudioSource;
  bool mMutex;
  float mVolume = 1;
  bool mEnable = true;
  bool mMute = false;
  std::map<int, engine::Ref<engine::AudioSource>> mLoopSoundMap;
  int mLoopIndex = 1;
  std::set<int> mFading;
};

}  // namespace vh
