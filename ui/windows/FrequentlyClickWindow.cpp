/*
 * OnCreated stores the callback and starts a coroutine that rewrites the shown number once a
 * second, then calls Finish and destroys the object.
 */
#include "ui/windows/FrequentlyClickWindow.h"

#include <string>

#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"

namespace vh {

bool FrequentlyClickWindow::OnCreated(const WindowParams& param) {
  const int* seconds = ParamAt<int>(param, 0);
  if (!seconds) return false;
  mFinishedFunc = ParamCallbackAt<Action>(param, 1);
  if (LanguageTextBox* text = DisplayText.get()) text->mParams = {std::string()};
  engine::StartCoroutine(this, CountDown(*seconds));
  return true;
}

engine::Task FrequentlyClickWindow::CountDown(int seconds) {
  // With 3 seconds the text shows 3, 2, 1 and the window closes at t = 3; zero or a negative
  // number closes it without a wait.
  for (int t = 0;; ++t) {
    if (t >= seconds) {
      Finish();
      engine::Destroy(gameObject());
      co_return;
    }
    if (LanguageTextBox* text = DisplayText.get()) text->SetParams({std::to_string(seconds - t)});
    co_await engine::WaitForSeconds{1.0f};
  }
}

void FrequentlyClickWindow::Finish() {
  if (mFinished) return;
  // Set before the call, so a callback that closes the window cannot be run again through
  // OnClosed.
  mFinished = true;
  mFinishedFunc();
}

}  // namespace vh
