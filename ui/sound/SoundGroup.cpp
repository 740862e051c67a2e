/*
 * Plays clips on audio sources from SoundManager's pool, or on the single source a mutex group
 * keeps. Loops stay in mLoopSoundMap under their id until stopped, and mFading marks those whose
 * fade still runs. One-shots and fades finish in coroutines started on the manager, which hold
 * Refs because a source may be destroyed while they wait. Volume, mute and enable changes reach
 * recorded loops; a one-shot takes the values in force when it starts.
 */
#include "ui/sound/SoundGroup.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "ui/effects/TweenAudioVolume.h"
#include "ui/sound/AudioClipLoader.h"
#include "ui/sound/SoundHelper.h"
#include "ui/sound/SoundManager.h"

namespace vh {
namespace {

void LogNotFound(int id) { engine::Debug::LogError(SoundGroup::kNotFoundId + std::to_string(id)); }

// A pooled source goes back with no clip and no fade still driving its volume.
void ReturnPooled(bool mutex, engine::AudioSource* source) {
  if (mutex || !source) return;
  for (auto* fade : source->GetComponents<TweenAudioVolume>()) fade->SetEnabled(false);
  source->SetClip(nullptr);
  if (SoundManager* manager = SoundManager::GetSingleton()) manager->Return(source);
  else source->SetEnabled(false);
}

engine::Task ReturnWhenEnded(bool mutex, engine::Ref<engine::AudioSource> source, float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  ReturnPooled(mutex, source.get());
}

}  // namespace

// A mutex group asks for its source just once, so the manager must exist and have its pool by now;
// otherwise the group stays silent.
SoundGroup::SoundGroup(bool mutex) : mMutex(mutex) {
  if (!mutex) return;
  if (SoundManager* manager = SoundManager::GetSingleton()) mAudioSource = manager->Get();
}

void SoundGroup::SetVolume(float value) {
  mVolume = value;
  for (auto& [id, source] : mLoopSoundMap)
    if (engine::AudioSource* s = source.get()) s->SetVolume(value);
}

void SoundGroup::SetMute(bool value) {
  mMute = value;
  for (auto& [id, source] : mLoopSoundMap)
    if (engine::AudioSource* s = source.get()) s->SetMute(value);
}

void SoundGroup::SetEnable(bool value) {
  mEnable = value;
  for (auto& [id, source] : mLoopSoundMap) {
    engine::AudioSource* s = source.get();
    if (!s) continue;
    if (!value) s->Stop();
    else if (!mFading.count(id)) s->Play();
  }
}

engine::AudioSource* SoundGroup::GetAudioSource() {
  if (mMutex) return mAudioSource.get();
  SoundManager* manager = SoundManager::GetSingleton();
  return manager ? manager->Get() : nullptr;
}

void SoundGroup::ReturnAudioSource(engine::AudioSource* source) { ReturnPooled(mMutex, source); }

void SoundGroup::Play(std::shared_ptr<engine::AudioClip> clip) {
  if (!clip || !mEnable) return;
  SoundManager* manager = SoundManager::GetSingleton();
  engine::AudioSource* source = manager ? GetAudioSource() : nullptr;
  if (!source) return;
  source->SetLoop(false);
  source->SetVolume(mVolume);
  source->SetMute(mMute);
  source->SetClip(clip);
  source->Play();
  // The manager runs the wait, so even a mutex group needs it here. The wait is the clip's length
  // in real seconds, independent of time scaling.
  engine::StartCoroutine(manager, ReturnWhenEnded(mMutex, source, clip->length()));
}

void SoundGroup::Play(const std::string& clipName, const std::string& groupName) {
  // Tested before loading, so a disabled group does not load a clip it would drop.
  if (!mEnable) return;
  Play(LoadAudioClip(clipName, groupName));
}

int SoundGroup::PlayLoop(std::shared_ptr<engine::AudioClip> clip) {
  if (!clip || !mEnable) return 0;
  engine::AudioSource* source = GetAudioSource();
  if (!source) return 0;
  source->SetLoop(true);
  source->SetVolume(mVolume);
  source->SetClip(std::move(clip));
  source->SetMute(mMute);
  source->Play();
  // Ids only grow from 1, so a late fade cannot meet a newer loop under its old id.
  int id = mLoopIndex++;
  mLoopSoundMap[id] = source;
  return id;
}

int SoundGroup::PlayLoop(const std::string& clipName, const std::string& groupName) {
  if (!mEnable) return 0;
  return PlayLoop(LoadAudioClip(clipName, groupName));
}

void SoundGroup::StopLoop(int id) {
  auto it = mLoopSoundMap.find(id);
  if (it == mLoopSoundMap.end()) {
    LogNotFound(id);
    return;
  }
  engine::AudioSource* source = it->second.get();
  if (source) source->Stop();
  ReturnAudioSource(source);
  mLoopSoundMap.erase(it);
  // Tells a fade still waiting on this id that the source has been given back.
  mFading.erase(id);
}

void SoundGroup::StopLoop(int id, float time) {
  auto it = mLoopSoundMap.find(id);
  if (it == mLoopSoundMap.end()) {
    LogNotFound(id);
    return;
  }
  if (mFading.count(id)) return;
  SoundManager* manager = SoundManager::GetSingleton();
  if (!manager) return;
  mFading.insert(id);
  engine::StartCoroutine(manager, FadeOut(weak_from_this(), mMutex, id, it->second, time));
}

// Static and given a weak_ptr, so a running fade does not keep the group alive. If the group is
// gone after the wait, the coroutine stops the source and returns it itself, using the mutex value
// copied at the start.
engine::Task SoundGroup::FadeOut(std::weak_ptr<SoundGroup> group, bool mutex, int id,
                                 engine::Ref<engine::AudioSource> source, float time) {
  if (engine::AudioSource* s = source.get()) TweenAudioVolume::Begin(s->gameObject(), 1, 0, time, 0);
  co_await engine::WaitForSecondsRealtime(time);
  if (auto owner = group.lock()) {
    owner->FinishFade(id, source.get());
  } else if (engine::AudioSource* s = source.get()) {
    s->Stop();
    ReturnPooled(mutex, s);
  }
}

// Example: StopLoop(3, 2) starts a fade and StopLoop(3) follows a second later. The second call
// clears 3 from mFading, so when the two seconds are over this returns early and leaves the source
// alone, which may by then play another sound.
void SoundGroup::FinishFade(int id, engine::AudioSource* source) {
  if (!mFading.erase(id)) return;  // stopped at once meanwhile: already given back
  auto it = mLoopSoundMap.find(id);
  if (it == mLoopSoundMap.end() || it->second.get() != source) return;
  ReturnAudioSource(source);
  if (source) source->Stop();
  mLoopSoundMap.erase(it);
}

std::shared_ptr<SoundHelper> SoundGroup::GetSoundHelper(const std::string& groupName) {
  // Needs the group to be owned by a shared_ptr already; the helper then keeps it alive.
  return std::make_shared<SoundHelper>(shared_from_this(), groupName);
}

}  // namespace vh
