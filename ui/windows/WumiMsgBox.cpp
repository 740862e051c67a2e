/*
 * Opens a speech box on the active or top layer and closes it once, calling back to the opener.
 * Show and ShowTop pack the text id, callback and text arguments by position, and OnCreated
 * unpacks them in the same order, so both sides must change together. Taps and the back key meet
 * in Finish.
 */
#include "ui/windows/WumiMsgBox.h"

#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "ui/windows/DialogOpener.h"

namespace vh {

namespace {
WindowParams Params(int textId, Action finish, const std::vector<std::string>* args) {
  // The arguments are copied, so the caller's vector need not outlive the call; a null pointer
  // becomes an empty element, which OnCreated reads as no arguments.
  return {textId, finish, args ? std::any(*args) : std::any()};
}
}  // namespace

engine::GameObject* WumiMsgBox::Show(int textId, Action finishFunc, const std::vector<std::string>* args) {
  return OpenDialog(DialogLayer::Active, kWindowName, Params(textId, std::move(finishFunc), args));
}

engine::GameObject* WumiMsgBox::ShowTop(int textId, Action finishFunc, const std::vector<std::string>* args) {
  return OpenDialog(DialogLayer::Top, kWindowName, Params(textId, std::move(finishFunc), args));
}

bool WumiMsgBox::OnCreated(const WindowParams& param) {
  const int* textId = ParamAt<int>(param, 0);
  // Without an int text id the box refuses to open, and the stack takes it back.
  if (!textId) return false;
  mFinishFunc = ParamCallbackAt<Action>(param, 1);
  if (LanguageTextBox* text = Text.get()) {
    text->SetTextId(*textId);
    const auto* args = ParamAt<std::vector<std::string>>(param, 2);
    text->SetParams(args ? *args : std::vector<std::string>{});
  }
  engine::StartCoroutine(this, AcceptTapsLater());
  return true;
}

engine::Task WumiMsgBox::AcceptTapsLater() {
  co_await engine::WaitForSeconds{1.0f};
  // The tap handler is attached only after the wait, so an early tap is not stored up; the back
  // key does not pass through here and works from the start.
  if (DynamicEventGameObject* background = Background.get())
    background->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &WumiMsgBox::OnBackgroundClick));
}

void WumiMsgBox::Finish() {
  if (mFinished) return;
  // Set before the callback, so a second tap or a callback that leads back here cannot run it
  // twice.
  mFinished = true;
  mFinishFunc();
  engine::Destroy(gameObject());
}

}  // namespace vh
