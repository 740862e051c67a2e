/*
 * Runs a timed sequence as one coroutine: fade in, hold, wait for the will-fade-out hook, fade
 * out, then OnFinished. PlayForward starts it, and clicks reach it only through mSkip. The waits
 * run even without a TweenAlpha, so OnFinished still comes.
 */
#include "ui/effects/CrossFadeUI.h"

#include "platform/loop/Time.h"
#include "platform/loop/TaskRunner.h"
#include "ui/effects/TweenReplay.h"
#include "ui/effects/UiAlphaTarget.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void CrossFadeUI::Start() {
  if (engine::CanvasGroup* group = CanvasGroup.get()) group->SetAlpha(0);
  if (engine::TweenAlpha* tween = TweenAlpha.get()) UiAlphaTarget::AddWhenMissing(tween->gameObject());
  auto* binding = DynamicEventGameObject::Get(gameObject());
  mEventGameObject = binding;
  binding->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &CrossFadeUI::OnCrossFadeUIClick));
}

// A click during the fade-in counts too: the flag stays set, and the hold then ends at once.
void CrossFadeUI::OnCrossFadeUIClick(engine::PointerEventData&) { mSkip = true; }

bool CrossFadeUI::WaitForWillFadeOut() const {
  // The empty check comes first, as without a handler there is no answer to compare and the
  // fade-out need not wait.
  return !OnWillFadeOut.empty() && OnWillFadeOut.Invoke() == WillFadeOutReturn::WFOR_Wait;
}

void CrossFadeUI::PlayForward() { engine::StartCoroutine(this, Sequence()); }

engine::Task CrossFadeUI::Sequence() {
  if (engine::TweenAlpha* tween = TweenAlpha.get()) {
    // One tween serves both fades, so its duration is set before each replay.
    tween->duration = FadeInTime;
    ReplayTween(*tween, true);
  }
  co_await engine::WaitForSeconds{FadeInTime};
  if (ClickToSkip) {
    double start = engine::Time::realtimeSinceStartup();
    // The hold is measured in real time in both branches; only this one also looks at mSkip.
    co_await engine::WaitUntil([this, start] { return mSkip || engine::Time::realtimeSinceStartup() - start >= WaitingTime; });
  } else {
    co_await engine::WaitForSecondsRealtime(WaitingTime);
  }
  while (WaitForWillFadeOut()) co_await engine::NextFrame{};
  if (engine::TweenAlpha* tween = TweenAlpha.get()) {
    tween->duration = FadeOutTime;
    ReplayTween(*tween, false);
  }
  co_await engine::WaitForSecondsRealtime(FadeOutTime);
  OnFinished.Invoke();
}

}  // namespace vh
