/*
 * Picks the record's clip and plays it through a helper, remembering a loop's id and helper so
 * that Stop reaches the same group.
 */
#include "ui/sound/SoundClip.h"

#include "ui/sound/GlobalSoundClips.h"

namespace vh {

void SoundClip::Play(const std::shared_ptr<vh::SoundHelper>& helper) {
  if (SoundRes == GlobalSoundRes::GlobalResIndex_None || !helper) return;
  std::shared_ptr<engine::AudioClip> clip =
      SoundRes == GlobalSoundRes::GlobalResIndex_Assign ? Clip : GlobalSoundClips::Get(static_cast<int>(SoundRes));
  // One-shots record nothing, so Stop does not reach them.
  if (!Loop) {
    helper->Play(clip);
    return;
  }
  // Ends the loop this record still runs, since overwriting its id would leave it unstoppable from
  // here.
  if (mSoundId != 0 && SoundHelper) {
    SoundHelper->StopLoop(mSoundId, 0);
    mSoundId = 0;
    SoundHelper.reset();
  }
  SoundHelper = helper;
  mSoundId = helper->PlayLoop(clip);
}

void SoundClip::Stop(float time) {
  if (!SoundHelper) return;
  SoundHelper->StopLoop(mSoundId, time);
  mSoundId = 0;
  SoundHelper.reset();
}

}  // namespace vh
