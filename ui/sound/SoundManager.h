#pragma once
// Plays every sound of the game: a pool of audio sources, the UI and Scene sound groups, and
// the two mute switches (the player's stored GameMute and the temporary Mute of adverts).
#include <memory>
#include <string>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "core/util/Cache.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "ui/sound/SoundGroup.h"
#include "ui/sound/SoundHelper.h"

namespace vh {

class SoundManager : public Singleton<SoundManager>, public IManagerBase {
 public:
  enum class SoundChannelType { UI = 0, BGM = 1, Scene = 2 };

  static constexpr const char* GameMuteKeyName = "__GameMuteKey__";
  static constexpr const char* kCacheObjectName = "smgr_cache";

  void Initial() override;
  void Release() override {}

  const std::shared_ptr<SoundGroup>& UI() const { return mUI; }
  const std::shared_ptr<SoundGroup>& Scene() const { return mScene; }
  bool GameMute() const { return mGameMute == 1; }
  // Stored on the device; also sets Mute to the same value.
  void SetGameMute(bool value);
  bool Mute() const { return mMute; }
  void SetMute(bool value);

  // None for BGM, which has no group of its own.
  std::shared_ptr<SoundGroup> GetSoundGroup(SoundChannelType type) const;
  std::shared_ptr<SoundHelper> GetSoundHelper(SoundChannelType type, const std::string& groupName) const;

  // The oldest pooled source, or a new one; enabled.
  engine::AudioSource* Get();
  // Disabled and put back at the end of the pool.
  void Return(engine::AudioSource* source);
  engine::AudioSource* NewAudioSource();

 private:
  std::unique_ptr<Cache<engine::Ref<engine::AudioSource>>> mAudioCache;
  std::shared_ptr<SoundGroup> mUI;
  std::shared_ptr<SoundGroup> mScene;
  int mGameMute = 0;
  bool mMute = false;
};

}  // namespace vh
