#include "ui/startup/StartupWindow.h"

#include "platform/loop/TaskRunner.h"

namespace vh {

bool StartupWindow::OnCreated(const WindowParams& param) {
  mWillFadeOut = ParamCallbackAt<WillFadeOutFunc>(param, 0);
  mFinished = ParamCallbackAt<StartupFinishedFunc>(param, 1);
  if (!mWillFadeOut) return false;
  engine::StartCoroutine(this, Run());
  return true;
}

engine::Task StartupWindow::Run() {
  const int count = static_cast<int>(StartupImages.size());
  // One fader cycle per picture, so a splash of several pictures reaches its last one.
  while (true) {
    co_await FaderCycle();
    const bool last = mImgIndex + 1 >= count;
    ShowImage(mImgIndex, false);
    ++mImgIndex;
    if (last) break;
    ShowImage(mImgIndex, true);
  }
  while (mWillFadeOut() != WillFadeOutReturn::WFOR_Continue) co_await engine::NextFrame{};
  Fade(false, CloseFadeOutTime);
  co_await engine::WaitForSeconds{CloseFadeOutTime};
  if (mFinished) mFinished();
}

engine::Task StartupWindow::FaderCycle() {
  // The fader's fade-in takes the window's fade-out time and the other way round.
  Fade(true, FadeOutTime);
  co_await engine::WaitForSeconds{FadeOutTime + WaitingTime};
  Fade(false, FadeInTime);
  co_await engine::WaitForSeconds{FadeInTime};
}

void StartupWindow::Fade(bool in, float duration) {
  engine::TweenAlpha* tween = Background.get();
  if (!tween) return;
  tween->duration = duration;
  tween->ResetAll();
  tween->Play(in);
}

void StartupWindow::ShowImage(int index, bool show) {
  if (index < 0 || index >= static_cast<int>(StartupImages.size())) return;
  if (engine::GameObject* image = StartupImages[static_cast<std::size_t>(index)].get()) image->SetActive(show);
}

}  // namespace vh
