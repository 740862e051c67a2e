#include "ui/effects/UIStartEffect.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"

namespace vh {

void UIStartEffect::Awake() {
  auto* alpha = gameObject()->AddComponent<engine::TweenAlpha>();
  Alpha.Apply(*alpha);
  alpha->PlayForward();
  auto* scale = gameObject()->AddComponent<engine::TweenScale>();
  Scale.Apply(*scale);
  scale->PlayForward();
}

}  // namespace vh
