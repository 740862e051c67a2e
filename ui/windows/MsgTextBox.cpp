/*
 * Show and ShowTop pass text and callback by position to OnCreated, which shows the text and
 * starts a delay. The click handler is bound only after that delay; a click then starts the fade
 * that destroys the object, and the finished callback runs from OnClosed.
 */
#include "ui/windows/MsgTextBox.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "ui/windows/DialogOpener.h"
#include "ui/windows/WindowFade.h"

namespace vh {

engine::GameObject* MsgTextBox::Show(const std::string& text, Action finished) {
  return OpenDialog(DialogLayer::Active, kWindowName, {text, std::move(finished)});
}

engine::GameObject* MsgTextBox::ShowTop(const std::string& text, Action finished) {
  return OpenDialog(DialogLayer::Top, kWindowName, {text, std::move(finished)});
}

bool MsgTextBox::OnCreated(const WindowParams& param) {
  const auto* text = ParamAt<std::string>(param, 0);
  if (!text) return false;
  if (engine::Text* widget = MsgText.get()) widget->SetText(*text);
  mFinishedFunc = ParamCallbackAt<Action>(param, 1);
  engine::StartCoroutine(this, AcceptTapsLater());
  return true;
}

engine::Task MsgTextBox::AcceptTapsLater() {
  co_await engine::WaitForSecondsRealtime(DelayDestroyTime);
  // A tap during the delay meets no handler and is lost, not kept for later.
  if (DynamicEventGameObject* background = Background.get())
    background->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &MsgTextBox::OnBackgroundClick));
}

void MsgTextBox::OnBackgroundClick(engine::PointerEventData&) {
  // A second fade would set the tween back to its end value, and the box would flash up again.
  if (mFading) return;
  mFading = true;
  engine::StartCoroutine(this, FadeOutAndDestroy(this, TweenAlpha.get()));
}

}  // namespace vh
