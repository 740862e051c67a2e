/*
 * Runs a two-page tip overlay. OnCreated reads the parameters, hooks the background tap and starts
 * ShowTip, which blocks input through the delay and the fade. Taps and the back key share one
 * handler that turns the page, then reports and destroys the window.
 */
#include "scene/tips/NewbieWindow.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "ui/effects/TweenReplay.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowManager.h"

namespace vh {

bool NewbieWindow::OnCreated(const WindowParams& param) {
  const float* delay = ParamAt<float>(param, 0);
  mFinishedFunc = ParamCallbackAt<Action>(param, 1);
  if (DynamicEventGameObject* click = BackgroundClick.get()) {
    engine::Ref<NewbieWindow> self(this);
    click->Click.Add([self](engine::PointerEventData&) {
      if (self) self->BackgroundClick_Click();
    });
  }
  engine::StartCoroutine(this, ShowTip(delay ? *delay : 0.0f));
  return true;
}

engine::Task NewbieWindow::ShowTip(float delay) {
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* top = windows ? windows->TopWindowStack() : nullptr;
  // Blocking starts before the first wait, so the delay is covered too.
  if (top) mBlockInput = UIUtility::BlockInput(top->gameObject());
  co_await engine::WaitForSecondsRealtime(delay);
  if (Background) Background->SetActive(true);
  if (TipText) TipText->gameObject()->SetActive(true);
  float fade = 0.0f;
  if (engine::TweenAlpha* tween = BackgroundAlpha.get()) {
    ReplayTween(*tween, true);
    fade = tween->duration;
  }
  co_await engine::WaitForSecondsRealtime(fade);
  RemoveBlocker();
}

void NewbieWindow::BackgroundClick_Click() {
  LanguageTextBox* text = TipText.get();
  // The shown text id is the page state; without a text box the first tap already closes.
  if (text && text->TextId() != kSecondPageTextId) {
    text->SetTextId(kSecondPageTextId);
    return;
  }
  // Cleared before the call, so the callback cannot run twice.
  Action finished = mFinishedFunc;
  mFinishedFunc = {};
  finished();
  engine::Destroy(gameObject());
}

void NewbieWindow::RemoveBlocker() {
  if (engine::GameObject* blocker = mBlockInput.get()) engine::Destroy(blocker);
  mBlockInput = nullptr;
}

void NewbieWindow::OnDestroy() {
  // Covers a window destroyed while ShowTip is still waiting.
  RemoveBlocker();
  WindowBase::OnDestroy();
}

}  // namespace vh
