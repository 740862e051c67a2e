/*
 * Sets up a countdown from positional parameters and counts the uses of its hint and advert
 * buttons. The inherited Counting coroutine does the ticking, and ReStartTimer replaces it with a
 * new one.
 */
#include "modes/windows/TimeoutWindow.h"

#include <string>

#include "modes/windows/ModeWindowOpener.h"

namespace vh {

bool TimeoutWindow::OnCreated(const WindowParams& param) {
  const int* seconds = ParamAt<int>(param, 0);
  // The seconds are the only required parameter; a missing tip type becomes Half, a missing urgent
  // time 0 and a missing urgent flag false.
  if (!seconds) return false;
  mFinishedFunc = ParamCallbackAt<Action>(param, 1);
  mUrgentAdFunc = ParamCallbackAt<Action>(param, 2);
  mHintFunc = ParamCallbackAt<Action>(param, 3);
  mTipType = ParamEnumAt<InterludeTipType>(param, 4).value_or(InterludeTipType::Half);
  const int* urgentTime = ParamAt<int>(param, 5);
  mUrgentTime = urgentTime ? *urgentTime : 0;
  const bool* enableUrgent = ParamAt<bool>(param, 6);
  mEnableUrgent = enableUrgent && *enableUrgent;

  if (DecreaseImage) DecreaseImage->SetActive(mTipType == InterludeTipType::Half);
  if (HintImage) HintImage->SetActive(mTipType == InterludeTipType::Hint);
  mTotalTime = static_cast<float>(*seconds);
  mShowTime = mTotalTime;
  // With a limit of 0 or less no count starts and the advert button gets no handler, but the hint
  // button still works.
  if (*seconds > 0) {
    mPause = true;
    SetTimeText();
    mCounting = engine::StartCoroutine(this, Counting());
    if (AdButton) {
      AdButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimeoutWindow::OnAdClick));
      AdButton->gameObject()->SetActive(false);
    }
    if (AdTimeText) AdTimeText->SetText("+" + std::to_string(mUrgentTime) + "s");
  }
  if (HintButton) HintButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimeoutWindow::OnHintClick));
  mDisableHintButton = false;
  StopBlinkForInfiniteTicket(AdIconB ? AdIconB->gameObject() : nullptr);
  return true;
}

void TimeoutWindow::ReStartTimer(int seconds) {
  mTime = 0.0f;
  Pause(false);
  ++mUsedUrgent;
  mTotalTime = static_cast<float>(seconds);
  mShowTime = mTotalTime;
  // The old count is stopped before the new one starts, as two coroutines would otherwise work on
  // the same time fields.
  engine::StopCoroutine(mCounting);
  mCounting = engine::StartCoroutine(this, Counting());
}

void TimeoutWindow::OnAdClick(engine::PointerEventData&) {
  // Tested before counting, so a tap without a callback is not booked as an urgent use.
  if (!mUrgentAdFunc) return;
  ++mUsedUrgent;
  mUrgentAdFunc();
}

void TimeoutWindow::OnHintClick(engine::PointerEventData&) {
  if (mDisableHintButton || !mHintFunc) return;
  ++mUsedHint;
  mHintFunc();
}

}  // namespace vh
