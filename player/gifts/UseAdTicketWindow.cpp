/*
 * Plays the ticket sound and waits to be closed by its control, the back action or a timer. These
 * three meet in DestroyMyself, and OnClosed shares its RunFinished step.
 */
#include "player/gifts/UseAdTicketWindow.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

bool UseAdTicketWindow::OnCreated(const WindowParams& param) {
  finished = ParamCallbackAt<Action>(param, 0);
  if (SoundHelper && TicketClip) SoundHelper->Play(AudioClipFromAsset(*TicketClip.asset));
  if (CloseButton)
    CloseButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &UseAdTicketWindow::CloseButton_Click));
  if (AnimationTime > 0.0f) engine::StartCoroutine(this, CloseAfterAnimation());
  return true;
}

engine::Task UseAdTicketWindow::CloseAfterAnimation() {
  co_await engine::WaitForSecondsRealtime(AnimationTime);
  DestroyMyself();
}

void UseAdTicketWindow::DestroyMyself() {
  RunFinished();
  engine::Destroy(gameObject());
}

void UseAdTicketWindow::RunFinished() {
  if (mFinishedRun) return;
  // Set before the call, so a callback that leads back here does not run a second time.
  mFinishedRun = true;
  finished();
}

}  // namespace vh
