/*
 * Shows a found ghost and reports its closing to the opener. The close button and the back key go
 * through OnClose, other removals through OnClosed, and both meet in CallBack, which mCalledBack
 * limits to one run.
 */
#include "selection/ghost/GhostUnlockWindow.h"

#include <string>

#include "platform/object/World.h"
#include "selection/ghost/GhostManager.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

bool GhostUnlockWindow::OnCreated(const WindowParams& param) {
  const std::string* ghostId = ParamAt<std::string>(param, 0);
  if (!ghostId) return false;
  mFunc = ParamCallbackAt<Action>(param, 1);
  const GhostManager* ghosts = GhostManager::GetSingleton();
  if (Icon && ghosts)
    if (std::shared_ptr<const engine::Sprite> sprite = ghosts->GetGhostIcon(*ghostId)) Icon->SetSprite(sprite);
  if (SoundHelper && MedalClip) SoundHelper->Play(AudioClipFromAsset(*MedalClip.asset));
  if (engine::GameObject* close = CloseButton.get()) {
    engine::Ref<GhostUnlockWindow> self(this);
    // The handler asks the Ref again on each tap, so a tap after the window has gone does nothing.
    DynamicEventGameObject::Get(close)->Click.Add([self](engine::PointerEventData&) {
      if (GhostUnlockWindow* window = self.get()) window->OnClose();
    });
  }
  return true;
}

void GhostUnlockWindow::OnClose() {
  CallBack();
  engine::Destroy(gameObject());
}

void GhostUnlockWindow::CallBack() {
  if (mCalledBack) return;
  // Set before the call, so a callback that leads back here finds it already done.
  mCalledBack = true;
  if (mFunc) mFunc();
}

}  // namespace vh
