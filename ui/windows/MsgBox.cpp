/*
 * Show and ShowTop pack text id, callback and arguments into the array that OnCreated unpacks by
 * position, so both sides must change together. OnCreated fills the text and starts the wait,
 * after which DestroyMyself starts the fade that destroys the object.
 */
#include "ui/windows/MsgBox.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "ui/windows/DialogOpener.h"
#include "ui/windows/WindowFade.h"

namespace vh {

namespace {
WindowParams Params(int textId, Action finished, const std::vector<std::string>* args) {
  // The arguments are copied, so the caller's vector need not outlive the call. A null pointer
  // becomes an empty std::any, which OnCreated turns into an empty list.
  return {textId, finished, args ? std::any(*args) : std::any()};
}
}  // namespace

engine::GameObject* MsgBox::Show(int textId, Action finished, const std::vector<std::string>* args) {
  return OpenDialog(DialogLayer::Active, kWindowName, Params(textId, std::move(finished), args));
}

engine::GameObject* MsgBox::ShowTop(int textId, Action finished, const std::vector<std::string>* args) {
  return OpenDialog(DialogLayer::Top, kWindowName, Params(textId, std::move(finished), args));
}

bool MsgBox::OnCreated(const WindowParams& param) {
  const int* textId = ParamAt<int>(param, 0);
  if (!textId) return false;
  mFinishedFunc = ParamCallbackAt<Action>(param, 1);
  if (LanguageTextBox* text = MsgText.get()) {
    text->SetTextId(*textId);
    const auto* args = ParamAt<std::vector<std::string>>(param, 2);
    text->SetParams(args ? *args : std::vector<std::string>{});
  }
  engine::StartCoroutine(this, WaitThenFade());
  return true;
}

engine::Task MsgBox::WaitThenFade() {
  co_await engine::WaitForSecondsRealtime(DelayDestroyTime);
  DestroyMyself();
}

void MsgBox::DestroyMyself() {
  // DestroyMyself can be called before the wait is over; the timed call then finds the flag set
  // and does not start a second fade.
  if (mFading) return;
  mFading = true;
  engine::StartCoroutine(this, FadeOutAndDestroy(this, TweenAlpha.get()));
}

void MsgBox::OnClosed() { mFinishedFunc(); }

}  // namespace vh
