/*
 * Takes a round from its banner to a running clock and handles the pause menu and the paid prop
 * around it. OpenTimerWindow supplies the window that Clock() returns; ShowTimeWindow shows it
 * once the banner has closed, then resumes the play.
 */
#include "modes/runs/RunTimerLogic.h"

#include "modes/runs/SurvivalRoundWindow.h"
#include "modes/windows/ModeWindowOpener.h"
#include "modes/windows/TimeLogicAdWhenEndWindow.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"

namespace vh {

engine::Task RunTimerLogic::ShowTimeWindow(float showTime, float startTime) {
  std::shared_ptr<bool> done = SurvivalRoundWindow::Open(RoundNumber(), showTime, TakeWaitForTap());
  co_await engine::WaitUntil([closed = done.get()] { return *closed; });
  if (mTimerWindow) mTimerWindow->Show();
  // Only the difference is waited, in real time: showTime 2 and startTime 3 leave one second,
  // whatever the game's time scale.
  co_await engine::WaitForSecondsRealtime(startTime - showTime);
  Resume();
}

TimerWindow* RunTimerLogic::OpenTimerWindow() {
  engine::GameObject* window = OpenModeWindow(TimerWindow::kWindowName, {});
  mTimerWindow = window ? window->GetComponent<TimerWindow>() : nullptr;
  return mTimerWindow.get();
}

void RunTimerLogic::OnTVButtonClick(const std::any&) {
  if (mDisableButton) return;
  // The clock keeps running behind the menu.
  engine::Ref<RunTimerLogic> self(this);
  // The menu can outlive the logic, so the callback tests its Ref first; with the logic gone, an
  // exit goes straight to the scene selector without LeaveRun.
  mSetupWindow = OpenModeWindow(kSetupMenuWindowMini, {ActionBool([self](bool exit) {
                                  if (!self) {
                                    if (exit) LeaveToSceneSelector();
                                    return;
                                  }
                                  self->mSetupWindow = nullptr;
                                  if (exit) self->LeaveRun();
                                })});
}

void RunTimerLogic::LeaveRun() { LeaveToSceneSelector(); }

void RunTimerLogic::CloseSetupWindow() {
  if (mSetupWindow) engine::Destroy(mSetupWindow.get());
  mSetupWindow = nullptr;
}

void RunTimerLogic::PayProp() {
  if (!CanPayHint()) return;
  engine::Ref<RunTimerLogic> self(this);
  PayClockHint([self](bool adWhenEnd, bool hint) {
    if (self) self->OnPropPaid(adWhenEnd, hint);
  });
}

}  // namespace vh
