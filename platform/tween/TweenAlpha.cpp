#include "platform/tween/TweenAlpha.h"

namespace engine {

IAlphaTarget* TweenAlpha::target() {
  if (!mLookedUp) {
    mLookedUp = true;
    mTarget = GetComponent<IAlphaTarget>();
  }
  return mTarget.get();
}

float TweenAlpha::value() const {
  auto* self = const_cast<TweenAlpha*>(this);  // the lookup is a cache, not a change
  IAlphaTarget* t = self->target();
  return t ? t->alpha() : 1.0f;
}

void TweenAlpha::SetValue(const float& value) {
  if (IAlphaTarget* t = target()) t->SetAlpha(value);
}

}  // namespace engine
