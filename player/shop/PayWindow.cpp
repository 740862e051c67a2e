/*
 * Shows one text while a purchase or restore runs, then swaps in a result and removes itself. Open
 * passes the text id as the first window parameter, and OnCreated reads it back. Both ways of
 * ending go through StartFade, which keeps a single running fade in mFade.
 */
#include "player/shop/PayWindow.h"

#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

PayWindow* PayWindow::Open(int textId) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  engine::GameObject* window = stack ? stack->CreateWindow(kWindowName, kUIGroup, WindowParams{textId}) : nullptr;
  return window ? window->GetComponent<PayWindow>() : nullptr;
}

// A missing or differently typed first parameter leaves the template's text as it is, and the
// window still opens.
bool PayWindow::OnCreated(const WindowParams& param) {
  const int* textId = ParamAt<int>(param, 0);
  if (textId) SetText(*textId, {});
  return true;
}

void PayWindow::SetText(int textId, std::vector<std::string> params) {
  LanguageTextBox* text = TipText.get();
  if (!text) return;
  text->SetTextId(textId);
  text->SetParams(std::move(params));
  text->RefreshText();
}

void PayWindow::ShowTextAndDelayDestroy(int textId) { ShowTextAndDelayDestroy(textId, {}); }

void PayWindow::ShowTextAndDelayDestroy(int textId, std::vector<std::string> params) {
  SetText(textId, std::move(params));
  StartFade(DelayShowTime);
}

void PayWindow::DelayDestroy() { StartFade(0.0); }

void PayWindow::StartFade(double wait) {
  // A later result restarts the fade with its own wait.
  engine::StopCoroutine(mFade);
  mFade = engine::StartCoroutine(this, Fade(wait));
}

// Waits, plays the alpha tween backwards, then destroys the window. With a wait of 2 seconds and a
// tween of 0.5 it is gone after about 2.5 seconds; without a tween it goes right after the wait.
engine::Task PayWindow::Fade(double wait) {
  if (wait > 0.0) co_await engine::WaitForSecondsRealtime(wait);
  double duration = 0.0;
  if (engine::TweenAlpha* tween = TweenAlpha.get()) {
    tween->ResetToBeginning();
    tween->PlayReverse();
    duration = tween->duration;
  }
  if (duration > 0.0) co_await engine::WaitForSecondsRealtime(duration);
  engine::Destroy(gameObject());
}

}  // namespace vh
