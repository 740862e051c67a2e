/*
 * Forwards each call to the held group, adding mGroupName when a clip is given by name. Without a
 * group, plays and stops do nothing and PlayLoop returns 0, the same value a group gives when
 * nothing was played.
 */
#include "ui/sound/SoundHelper.h"

#include "ui/sound/SoundGroup.h"

namespace vh {

void SoundHelper::Play(std::shared_ptr<engine::AudioClip> clip) {
  if (mSoundGroup) mSoundGroup->Play(std::move(clip));
}
void SoundHelper::Play(const std::string& clipName) {
  if (mSoundGroup) mSoundGroup->Play(clipName, mGroupName);
}
int SoundHelper::PlayLoop(std::shared_ptr<engine::AudioClip> clip) {
  return mSoundGroup ? mSoundGroup->PlayLoop(std::move(clip)) : 0;
}
int SoundHelper::PlayLoop(const std::string& clipName) {
  return mSoundGroup ? mSoundGroup->PlayLoop(clipName, mGroupName) : 0;
}
void SoundHelper::StopLoop(int id) {
  if (mSoundGroup) mSoundGroup->StopLoop(id);
}
void SoundHelper::StopLoop(int id, float time) {
  if (mSoundGroup) mSoundGroup->StopLoop(id, time);
}

}  // namespace vh
