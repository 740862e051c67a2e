/*
 * Plays one speech bubble from fade-in to fade-out. Show stores the state of the request and
 * starts the Run coroutine, which drives the alpha and scale tweens and hands each phase to the
 * finish callback through Report. The two ways to end early only set members that Run reads when
 * it next looks at them. UpdateByAnchor works apart from Run and moves the bubble when its anchor
 * has moved.
 */
#include "scene/bubble/BubbleDialog.h"

#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/loop/Time.h"
#include "ui/effects/TweenReplay.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowBase.h"

namespace vh {

BubbleDialog* BubbleDialog::NewBubbleDialog() {
  engine::GameObject* object = WindowBase::CreateUI(kTemplateName, std::string(kUiGroupPrefix) + kUIGroup);
  return object ? object->GetComponent<BubbleDialog>() : nullptr;
}

void BubbleDialog::Show(const std::string& text, float duration, engine::Color color, engine::Transform* anchor,
                        ISceneUI::BubbleFinishFunc callback) {
  mAnchorPrePos = {0, 0, 0};
  mAnchor = anchor;
  if (engine::Image* background = Background.get()) background->SetColor(color);
  // Reset along with the fade rate before Run starts: a pooled object may still hold both from an
  // earlier bubble that was ended early.
  mNeedEndNow = false;
  mFinishFunc = std::move(callback);
  mUrgentFadeOutRate = 1.0f;
  engine::StartCoroutine(this, Run(text, duration));
  UpdateByAnchor();
}

// The text is taken by value, so the coroutine owns a copy that outlives the string passed to
// Show.
engine::Task BubbleDialog::Run(std::string text, float duration) {
  Report(FadeState::FadeInBegin);
  if (engine::TweenAlpha* alpha = AlphaTween()) {
    alpha->duration = FadeInTime;
    alpha->from = 0.0f;
    alpha->to = 1.0f;
    ReplayTween(*alpha, true);
  }
  if (engine::Text* words = BubbleText.get()) words->SetText(text);
  if (engine::TweenScale* scale = ScaleTween()) {
    scale->duration = FadeInTime;
    scale->to = transform()->localScale();
    ReplayTween(*scale, true);
  }
  co_await engine::WaitForSeconds{FadeInTime};
  Report(FadeState::FadeInEnd);
  // The deadline is fixed once, after the fade-in, so the hold time does not include FadeInTime.
  const double until = engine::Time::realtimeSinceStartup() + duration;
  co_await engine::WaitUntil([this, until] { return mNeedEndNow || engine::Time::realtimeSinceStartup() >= until; });
  Report(FadeState::FadeOutBegin);
  // Read only after the hold, so an urgent end asked during the fade-in or the hold still counts:
  // 0.3 * 0.25 gives 0.075 s with the default times.
  const float fadeOut = FadeOutTime * mUrgentFadeOutRate;
  if (engine::TweenAlpha* alpha = AlphaTween()) {
    alpha->duration = fadeOut;
    ReplayTween(*alpha, false);
  }
  co_await engine::WaitForSeconds{fadeOut};
  // Comes last and nothing of the object is used after it, as the HUD may give the object out
  // again from this report on.
  Report(FadeState::FadeOutEnd);
}

void BubbleDialog::Report(FadeState state) {
  if (mFinishFunc) mFinishFunc(gameObject(), state);
}

// Looks the component up on first use and keeps it; while none is found, each call looks again.
engine::TweenAlpha* BubbleDialog::AlphaTween() {
  if (!mTweenAlpha) mTweenAlpha = GetComponent<engine::TweenAlpha>();
  return mTweenAlpha.get();
}

engine::TweenScale* BubbleDialog::ScaleTween() {
  if (!mTweenScale) mTweenScale = GetComponent<engine::TweenScale>();
  return mTweenScale.get();
}

void BubbleDialog::UrgentEndNow() {
  mNeedEndNow = true;
  mUrgentFadeOutRate = kUrgentFadeOutRate;
}

void BubbleDialog::UpdateByAnchor() {
  engine::Transform* anchor = mAnchor.get();
  if (!anchor) return;
  const engine::Vector3 at = anchor->position();
  if (at == mAnchorPrePos) return;
  mAnchorPrePos = at;
  transform()->SetPosition(at);
}

void BubbleDialog::SetFront() { transform()->SetAsLastSibling(); }

}  // namespace vh
