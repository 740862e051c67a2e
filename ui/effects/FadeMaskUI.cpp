/*
 * Plays one mask from start to end in a coroutine begun by Play. The sequence tints the image,
 * then loads the fade in and later the fade out onto one shared alpha tween through Run. It goes
 * by its own real-time waits and not by any end signal from the tween. The object is destroyed as
 * the last step, so a mask serves for one Play.
 */
#include "ui/effects/FadeMaskUI.h"

#include <exception>
#include <string>

#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "ui/effects/UiAlphaTarget.h"

namespace vh {
namespace {

// kFinishFailed has to keep its {0}: without it find gives npos and replace throws.
std::string FinishFailedText(const char* what) {
  std::string text = FadeMaskUI::kFinishFailed;
  text.replace(text.find("{0}"), 3, what);
  return text;
}

}  // namespace

void FadeMaskUI::Awake() {
  if (!TweenAlpha) {
    TweenAlpha = GetComponent<engine::TweenAlpha>();
    if (engine::TweenAlpha* tween = TweenAlpha.get()) tween->method = engine::EaseMethod::None;
  }
  if (engine::TweenAlpha* tween = TweenAlpha.get()) UiAlphaTarget::AddWhenMissing(tween->gameObject());
}

void FadeMaskUI::Play(const Fade& fade, std::function<void()> willFadeOut, std::function<void()> finished) {
  engine::StartCoroutine(this, Sequence(fade, std::move(willFadeOut), std::move(finished)));
}

void FadeMaskUI::Run(const FadeValue& value, float duration, const engine::AnimationCurve& curve) {
  engine::TweenAlpha* tween = TweenAlpha.get();
  // With no tween the fade is skipped, yet Sequence still waits and calls back on the same
  // schedule.
  if (!tween) return;
  tween->ResetToBeginning();
  tween->from = value.From;
  tween->to = value.To;
  tween->duration = duration;
  // A fade without a curve of its own runs straight rather than sitting at the curve's 0.
  tween->animationCurve = curve.empty() ? engine::AnimationCurve::Linear(0, 0, 1, 1) : curve;
  tween->PlayForward();
}

// The arguments are taken by value because the coroutine goes on after Play has returned and its
// caller's objects may be gone.
engine::Task FadeMaskUI::Sequence(Fade fade, std::function<void()> willFadeOut, std::function<void()> finished) {
  if (engine::Image* image = Image.get()) image->SetColor(fade.FadeColor);
  Run(fade.FadeInValue, fade.FadeIn, fade.FadeInCurve);
  // With FadeIn 0.5 and FadeKeep 1, willFadeOut comes 1.5 s after the start, just before the fade
  // out begins.
  co_await engine::WaitForSecondsRealtime(fade.FadeIn + fade.FadeKeep);
  if (willFadeOut) willFadeOut();
  Run(fade.FadeOutValue, fade.FadeOut, fade.FadeOutCurve);
  co_await engine::WaitForSecondsRealtime(fade.FadeOut);
  try {
    // A standard exception from the callback is logged here so that the destroy below is still
    // reached.
    if (finished) finished();
  } catch (const std::exception& e) {
    engine::Debug::LogError(FinishFailedText(e.what()));
  }
  engine::Destroy(gameObject());
}

}  // namespace vh
