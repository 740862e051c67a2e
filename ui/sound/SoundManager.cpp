/*
 * Owns the source pool and the UI and Scene groups, and works out the mute state both share.
 * Groups draw sources with Get, which enables them, and give them back with Return, which disables
 * them. Initial must run first: before it there is no pool, and Get returns null.
 */
#include "ui/sound/SoundManager.h"

#include "platform/device/PlayerPrefs.h"
#include "platform/math/Quaternion.h"
#include "platform/object/GameObject.h"
#include "ui/sound/SoundGroupOneShot.h"

namespace vh {

void SoundManager::Initial() {
  mAudioCache = std::make_unique<Cache<engine::Ref<engine::AudioSource>>>(
      [this] { return engine::Ref<engine::AudioSource>(NewAudioSource()); });
  mUI = std::make_shared<SoundGroupOneShot>();
  mScene = std::make_shared<SoundGroupOneShot>();
  // Comes last so that the stored choice reaches both groups. A missing key reads 0, which means
  // not muted.
  SetGameMute(engine::PlayerPrefs::GetInt(GameMuteKeyName, 0) == 1);
}

void SoundManager::SetGameMute(bool value) {
  // Set before SetMute, which reads it through GameMute().
  mGameMute = value ? 1 : 0;
  engine::PlayerPrefs::SetInt(GameMuteKeyName, mGameMute);
  engine::PlayerPrefs::Save();
  SetMute(value);
}

void SoundManager::SetMute(bool value) {
  mMute = value;
  // Either switch silences the groups: SetMute(false) with GameMute on gives false || true, so
  // they stay muted.
  bool muted = value || GameMute();
  if (mUI) mUI->SetMute(muted);
  if (mScene) mScene->SetMute(muted);
}

std::shared_ptr<SoundGroup> SoundManager::GetSoundGroup(SoundChannelType type) const {
  switch (type) {
    case SoundChannelType::UI:
      return mUI;
    case SoundChannelType::Scene:
      return mScene;
    case SoundChannelType::BGM:
      break;
  }
  return nullptr;
}

std::shared_ptr<SoundHelper> SoundManager::GetSoundHelper(SoundChannelType type, const std::string& groupName) const {
  std::shared_ptr<SoundGroup> group = GetSoundGroup(type);
  return group ? group->GetSoundHelper(groupName) : nullptr;
}

engine::AudioSource* SoundManager::Get() {
  if (!mAudioCache) return nullptr;
  engine::AudioSource* source = nullptr;
  while (!source) source = mAudioCache->Get().get();  // skips sources destroyed while pooled
  source->SetEnabled(true);
  return source;
}

void SoundManager::Return(engine::AudioSource* source) {
  if (!source || !mAudioCache) return;
  source->SetEnabled(false);
  mAudioCache->Return(source);
}

engine::AudioSource* SoundManager::NewAudioSource() {
  // Each source has a child object to itself, because fades are started on and looked up through
  // that object.
  auto* object = engine::GameObject::Create(kCacheObjectName, gameObject());
  object->transform()->SetLocalPosition({0, 0, 0});
  object->transform()->SetLocalRotation(engine::Quaternion::identity());
  object->transform()->SetLocalScale({1, 1, 1});
  return object->AddComponent<engine::AudioSource>();
}

}  // namespace vh
