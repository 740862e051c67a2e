#include "ui/sound/SoundRegistration.h"

#include "ui/sound/ButtonClickSound.h"
#include "ui/sound/SoundClip.h"
#include "ui/sound/SoundManager.h"

namespace vh {

void RegisterUiSoundComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<SoundManager>("SoundManager");
  registry.Register<ButtonClickSound>("ButtonClickSound", {Field("ClickSoundName", &ButtonClickSound::ClickSoundName),
                                                           Field("GroupName", &ButtonClickSound::GroupName)});
  registry.RegisterRecord<SoundClip>("SoundClip", {Field("SoundRes", &SoundClip::SoundRes), Field("Loop", &SoundClip::Loop)});
}

}  // namespace vh
