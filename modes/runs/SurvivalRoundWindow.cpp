/*
 * Shows the round banner and signals its opener once it has gone. Open passes the parameters to
 * OnCreated, which fills the widgets and starts Close; that coroutine waits, fades, destroys the
 * window and calls back, which sets the shared flag.
 */
#include "modes/runs/SurvivalRoundWindow.h"

#include <string>

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/object/World.h"

namespace vh {

std::shared_ptr<bool> SurvivalRoundWindow::Open(int round, float seconds, bool waitForTap) {
  auto done = std::make_shared<bool>(false);
  // The callback holds its own share of the flag, so setting it stays valid even when the opener
  // has dropped its copy.
  if (!OpenModeWindow(kWindowName, {round, vh::Action([done] { *done = true; }), seconds, waitForTap})) *done = true;
  return done;
}

bool SurvivalRoundWindow::OnCreated(const WindowParams& param) {
  const int* round = ParamAt<int>(param, 0);
  const float* duration = ParamAt<float>(param, 2);
  const bool* wait = ParamAt<bool>(param, 3);
  if (!round || !duration || !wait) return false;
  mClosed = ParamCallbackAt<Action>(param, 1);
  mDuration = *duration;
  mWaitForTap = *wait;
  if (RoundText) RoundText->SetText(std::to_string(*round));
  if (mWaitForTap && Background)
    Background->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SurvivalRoundWindow::OnBackgroundClick));
  if (ClickToContinue) ClickToContinue->SetActive(mWaitForTap);
  engine::StartCoroutine(this, Close());
  return true;
}

engine::Task SurvivalRoundWindow::Close() {
  if (mWaitForTap) co_await engine::WaitUntil([this] { return mTapped; });
  else co_await engine::WaitForSeconds{mDuration};
  if (TweenAlpha) {
    TweenAlpha->duration = FadeOutTime;
    TweenAlpha->ResetToBeginning();
    TweenAlpha->PlayForward();
  }
  co_await engine::WaitForSeconds{FadeOutTime};
  // Copied out before the window is destroyed, so the call below doesn't depend on a member of it.
  Action closed = mClosed;
  engine::Destroy(gameObject());
  if (closed) closed();
}

}  // namespace vh
