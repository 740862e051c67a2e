/*
 * Shows one clock in two forms, a countdown or an upward count. OnCreated starts the coroutine
 * paused and the window transparent; Initial then supplies the type, start time and callbacks. The
 * longer Initial runs the shorter one and adds the add-time button. SetTimeText picks the display
 * by type.
 */
#include "modes/windows/TimerWindow.h"

#include <cstdio>
#include <string>

#include "platform/loop/TaskRunner.h"

namespace vh {

namespace {

void SetActive(engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

bool TimerWindow::OnCreated(const WindowParams&) {
  mPause = true;
  if (RootNode) RootNode->SetAlpha(0.0f);
  SetTimeText();
  // The coroutine starts before Initial has given a type or time, so the pause is set first.
  engine::StartCoroutine(this, Counting());
  if (HintButton) HintButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimerWindow::OnHintClick));
  return true;
}

void TimerWindow::Initial(TimerType type, float beginTime, bool realDeltaTime, GamePropType prop, Action hintFunc,
                          Action finishedFunc) {
  mType = type;
  mTotalTime = beginTime;
  mShowTime = beginTime;
  mRealDeltaTime = realDeltaTime;
  SetPropSprite(GamePropImage.get(), prop);
  mHintFunc = std::move(hintFunc);
  mFinishedFunc = std::move(finishedFunc);
  // Only the countdown may turn urgent; an upward count has no end to come near.
  mEnableUrgent = type == TimerType::Decrease;
  SetActive(TimeText.get(), type == TimerType::Decrease);
  SetActive(AccumText1.get(), type == TimerType::Accumulate);
  SetActive(AccumText2.get(), type == TimerType::Accumulate);
  // Comes last because the text depends on the type and time set above.
  SetTimeText();
}

void TimerWindow::Initial(TimerType type, float beginTime, bool realDeltaTime, int addTime, GamePropType prop,
                          Action hintFunc, Action finishedFunc, Action addTimeFunc) {
  Initial(type, beginTime, realDeltaTime, prop, std::move(hintFunc), std::move(finishedFunc));
  mAddTimeFunc = std::move(addTimeFunc);
  if (TimerWindow_AddTimeButton* button = AddTimeButton.get()) {
    button->Initial(std::to_string(addTime));
    DynamicEventGameObject::Get(button->gameObject())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimerWindow::OnAddTimeClick));
  }
}

void TimerWindow::SetTimeText() {
  if (mType == TimerType::Decrease) SetWholeSecondsText();
  else SetAccumulateText();
}

void TimerWindow::SetAccumulateText() {
  // A negative time is shown as 0.
  const float t = mShowTime > 0.0f ? mShowTime : 0.0f;
  const int whole = static_cast<int>(t);
  // The fraction is cut off, not rounded, so it stays below 100. For example, 7.0625 gives 7 and
  // 6, and the padding below turns the 6 into "06".
  const int hundredths = static_cast<int>((t - static_cast<float>(whole)) * 100.0f);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", hundredths);
  if (AccumText1) AccumText1->SetText(std::to_string(whole));
  if (AccumText2) AccumText2->SetText(digits);
}

void TimerWindow::OnHintClick(engine::PointerEventData&) {
  // Without a hint callback the tap is not counted as a used hint.
  if (!mHintFunc) return;
  ++mUsedHint;
  mHintFunc();
}

void TimerWindow::OnAddTimeClick(engine::PointerEventData&) {
  ++mUsedUrgent;
  mAddTimeFunc();
}

}  // namespace vh
