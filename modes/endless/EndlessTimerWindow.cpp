/*
 * Sets up the countdown window of the endless runs and passes its button presses on to the logic.
 * OnCreated hides the window and starts the counting task with the clock held; Initial then
 * supplies the times, props and callbacks. Whether a prop can be given or paid for is left to the
 * callbacks.
 */
#include "modes/endless/EndlessTimerWindow.h"

#include <string>

#include "platform/loop/TaskRunner.h"
#include "platform/ui/Image.h"

namespace vh {

bool EndlessTimerWindow::OnCreated(const WindowParams&) {
  // Set before Counting starts, so the task finds the clock held.
  mPause = true;
  if (RootNode) RootNode->SetAlpha(0.0f);
  mEnableUrgent = true;
  if (AddTimeButton) AddTimeButton->gameObject()->SetActive(false);
  engine::StartCoroutine(this, Counting());
  return true;
}

void EndlessTimerWindow::Initial(float startSeconds, int addSeconds, const std::vector<GamePropType>& props,
                                 const std::vector<int>& propCounts, PropFunc propFunc, Action urgentAdFunc,
                                 Action finishedFunc) {
  mTotalTime = startSeconds;
  mShowTime = startSeconds;
  mRealDeltaTime = true;
  mPropFunc = std::move(propFunc);
  mUrgentAdFunc = std::move(urgentAdFunc);
  mFinishedFunc = std::move(finishedFunc);
  // Buttons, sprites and counts are matched by index and the lists may differ in length: a third
  // button with two props keeps its own sprite and still reports index 2.
  for (std::size_t i = 0; i < HintButtons.size(); ++i) {
    DynamicEventGameObject* button = HintButtons[i].get();
    if (!button) continue;
    const int index = static_cast<int>(i);
    button->Click.Add([this, index](engine::PointerEventData&) { OnPropClick(index); });
    button->UserData = index;
    if (i < props.size()) SetPropSprite(button->GetComponent<engine::Image>(), props[i]);
    if (i < propCounts.size()) SetPropCount(static_cast<int>(i), propCounts[i]);
  }
  if (TimerWindow_AddTimeButton* button = AddTimeButton.get()) {
    button->Initial(std::to_string(addSeconds));
    DynamicEventGameObject::Get(button->gameObject())
        ->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &EndlessTimerWindow::OnAddTimeClick));
  }
  SetTimeText();
}

void EndlessTimerWindow::SetPropCount(int button, int count) {
  const auto index = static_cast<std::size_t>(button);
  // The sign is tested on the int, since -1 cast to size_t becomes a huge index. An unknown button
  // or unset text is ignored.
  if (button >= 0 && index < HintCountTexts.size() && HintCountTexts[index]) HintCountTexts[index]->SetText(std::to_string(count));
}

engine::GameObject* EndlessTimerWindow::PropButton(int button) const {
  const auto index = static_cast<std::size_t>(button);
  return button >= 0 && index < HintButtons.size() && HintButtons[index] ? HintButtons[index]->gameObject() : nullptr;
}

void EndlessTimerWindow::OnPropClick(int button) {
  if (!mPropFunc) return;
  // Counted before the callback runs, so a press the logic then refuses counts too.
  ++mUsedHint;
  mPropFunc(button);
}

void EndlessTimerWindow::OnAddTimeClick(engine::PointerEventData&) {
  if (!mUrgentAdFunc) return;
  ++mUsedUrgent;
  mUrgentAdFunc();
}

}  // namespace vh
