/*
 * Sets a HUD's alpha directly or replays its alpha tween towards the wanted value, depending on
 * the duration.
 */
#include "scene/hud/HudFade.h"

#include "platform/tween/TweenAlpha.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/effects/TweenReplay.h"

namespace vh {

void FadeHud(engine::GameObject& hud, bool show, float duration) {
  const float alpha = show ? 1.0f : 0.0f;
  if (duration <= kHudAtOnceDuration) {
    if (auto* group = hud.GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
    return;
  }
  auto* tween = hud.GetComponent<engine::TweenAlpha>();
  if (!tween) return;
  // Both ends are rewritten for each call, 0 to 1 for showing and 1 to 0 for hiding, so one replay
  // flag serves both.
  tween->from = 1.0f - alpha;
  tween->to = alpha;
  tween->duration = duration;
  ReplayTween(*tween, true);
}

}  // namespace vh
