/*
 * Steps through the splash pictures on the fader's finished event, then runs a closing coroutine
 * that ends by calling the finished callback. Creation fails without a fader or a permission
 * function; the finished callback is optional.
 */
#include "ui/startup/StartupWindow.h"

#include "platform/loop/TaskRunner.h"

namespace vh {

bool StartupWindow::OnCreated(const WindowParams& param) {
  mWillFadeOut = ParamCallbackAt<WillFadeOutFunc>(param, 0);
  mFinished = ParamCallbackAt<StartupFinishedFunc>(param, 1);
  CrossFadeUI* fader = Background.get();
  if (!mWillFadeOut || !fader) return false;
  fader->OnFinished.Add(CrossFadeUI::FadeFinishedHandler::Bind(this, &StartupWindow::OnFaderFinished));
  fader->WaitingTime = WaitingTime;
  // The two times are crossed: the window's fade-out is the fader's fade-in, which is also why
  // Closing sets FadeInTime.
  fader->FadeInTime = FadeOutTime;
  fader->FadeOutTime = FadeInTime;
  fader->PlayForward();
  return true;
}

void StartupWindow::OnFaderFinished() {
  if (mClosing) return;  // the closing cycle's own end
  // With three pictures, indices 0 and 1 each bring up the next one and index 2 starts the
  // closing; an empty list closes after the first cycle. Picture 0 is never activated here, so it
  // has to be active beforehand to be seen.
  const bool last = mImgIndex + 1 >= static_cast<int>(StartupImages.size());
  if (last) {
    mClosing = true;
    engine::StartCoroutine(this, Closing());
  }
  ShowImage(mImgIndex, false);
  ++mImgIndex;
  if (last) return;
  ShowImage(mImgIndex, true);
  // One fader cycle per picture, or a splash of several pictures would never reach its last.
  if (CrossFadeUI* fader = Background.get()) fader->PlayForward();
}

engine::Task StartupWindow::Closing() {
  while (mWillFadeOut() != WillFadeOutReturn::WFOR_Continue) co_await engine::NextFrame{};
  if (CrossFadeUI* fader = Background.get()) {
    fader->FadeInTime = CloseFadeOutTime;
    fader->PlayForward();
  }
  // Waits for the set time rather than the fader's event, so the callback still comes when there
  // is no fader.
  co_await engine::WaitForSeconds{CloseFadeOutTime};
  if (mFinished) mFinished();
}

void StartupWindow::ShowImage(int index, bool show) {
  if (index < 0 || index >= static_cast<int>(StartupImages.size())) return;
  if (engine::GameObject* image = StartupImages[static_cast<std::size_t>(index)].get()) image->SetActive(show);
}

}  // namespace vh
