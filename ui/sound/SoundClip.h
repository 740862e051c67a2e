#pragma once
// A sound as templates describe it: a clip of its own or a global one, played once or looped.
// A looped record runs one loop at a time.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "ui/sound/GlobalSoundRes.h"
#include "ui/sound/SoundHelper.h"

namespace vh {

struct SoundClip {
  GlobalSoundRes SoundRes = GlobalSoundRes::GlobalResIndex_None;
  std::shared_ptr<engine::AudioClip> Clip;
  bool Loop = false;
  int mSoundId = 0;
  std::shared_ptr<vh::SoundHelper> SoundHelper;

  SoundClip() = default;
  SoundClip(GlobalSoundRes soundRes, std::shared_ptr<engine::AudioClip> clip)
      : SoundRes(soundRes), Clip(std::move(clip)) {}

  void Play(const std::shared_ptr<vh::SoundHelper>& helper);
  // Stops the running loop with a fade of `time` seconds.
  void Stop(float time);
};

}  // namespace vh
