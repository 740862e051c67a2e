/*
 * Hooks a handler to the object's button in Start and plays the named clip on each click; without
 * a button nothing is hooked, and without a sound manager or UI group a click stays silent.
 */
#include "ui/sound/ButtonClickSound.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/sound/SoundManager.h"

namespace vh {

void ButtonClickSound::Start() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick().Add(engine::Callback<void()>::Bind(this, &ButtonClickSound::OnClick));
}

void ButtonClickSound::OnClick() {
  SoundManager* manager = SoundManager::GetSingleton();
  if (manager && manager->UI()) manager->UI()->Play(ClickSoundName, GroupName);
}

}  // namespace vh
