/*
 * Checks the parameters, sets the text and starts a loop that replays the alpha tween. The loop
 * has no exit of its own and runs as long as its host, the window.
 */
#include "ui/windows/TipTextWindow.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"

namespace vh {

bool TipTextWindow::OnCreated(const WindowParams& param) {
  const int* textId = ParamAt<int>(param, 0);
  const float* period = ParamAt<float>(param, 1);
  // The third value must be present as a float although it is not read: an array of id and period
  // alone is refused.
  if (!textId || !period || !ParamAt<float>(param, 2)) return false;
  if (LanguageTextBox* text = TipText.get()) text->SetTextId(*textId);
  mCircleTime = *period;
  engine::StartCoroutine(this, Pulse());
  return true;
}

engine::Task TipTextWindow::Pulse() {
  for (;;) {
    if (engine::TweenAlpha* tween = TweenAlpha.get()) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
    co_await engine::WaitForSecondsRealtime(mCircleTime);
  }
}

}  // namespace vh
