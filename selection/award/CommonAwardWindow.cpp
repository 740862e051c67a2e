/*
 * Shows one currency award and reports its end to the opener. The timer, the close control, the
 * back click and destruction from outside all lead to CallBack, whose flag lets only the first one
 * through.
 */
#include "selection/award/CommonAwardWindow.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "player/data/BagManager.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

bool CommonAwardWindow::OnCreated(const WindowParams& param) {
  const std::uint32_t* itemId = ParamAt<std::uint32_t>(param, 0);
  const int* count = ParamAt<int>(param, 1);
  const bool* autoClose = ParamAt<bool>(param, 2);
  // The first three parameters are required, and a missing or wrongly typed one refuses the
  // window. The callback is read after this check.
  if (!itemId || !count || !autoClose) return false;
  mFunc = ParamCallbackAt<Action>(param, 3);

  BagManager* bag = BagManager::GetSingleton();
  std::shared_ptr<const engine::Sprite> sprite = bag ? bag->GetItemTypeIconById(*itemId) : nullptr;
  // This branch returns before the timer starts, so auto-close has no effect without an icon.
  if (!sprite) {
    // Left for the player to close: the popup has nothing to show by itself.
    engine::Debug::Log(kAwardIconMissingLog);
    return true;
  }
  if (Icon) {
    Icon->SetSprite(sprite);
    Icon->SetNativeSize();
  }
  if (MedalText) MedalText->SetText(std::to_string(*count));
  if (engine::GameObject* background = Background.get())
    if (auto* image = background->GetComponent<engine::Image>()) image->SetColor({0, 0, 0, 1});
  if (SoundHelper && MedalClip) SoundHelper->Play(AudioClipFromAsset(*MedalClip.asset));
  if (*autoClose) mDelayClose = engine::StartCoroutine(this, DelayClose());
  return true;
}

engine::Task CommonAwardWindow::DelayClose() {
  // Real time keeps the popup closing even while game time is paused.
  co_await engine::WaitForSecondsRealtime(mShowDuation);
  CallBack();
  engine::Destroy(gameObject());
}

void CommonAwardWindow::OnClose() {
  // Stops the pending timer first, so it cannot resume for a window already being closed.
  engine::StopCoroutine(mDelayClose);
  CallBack();
  engine::Destroy(gameObject());
}

void CommonAwardWindow::CallBack() {
  if (mCalledBack) return;
  // Set before the call, so a callback that closes this window again does not run twice.
  mCalledBack = true;
  mFunc();
}

}  // namespace vh
