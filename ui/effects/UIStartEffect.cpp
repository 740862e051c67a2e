/*
 * Adds a fade and a scale tween of its own in Awake and starts both together, after making sure
 * the fade has an alpha target to drive.
 */
#include "ui/effects/UIStartEffect.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "ui/effects/UiAlphaTarget.h"

namespace vh {

void UIStartEffect::Awake() {
  UiAlphaTarget::AddWhenMissing(gameObject());
  auto* alpha = gameObject()->AddComponent<engine::TweenAlpha>();
  Alpha.Apply(*alpha);
  alpha->PlayForward();
  auto* scale = gameObject()->AddComponent<engine::TweenScale>();
  Scale.Apply(*scale);
  scale->PlayForward();
}

}  // namespace vh
