#include "platform/tween/TweenColor.h"

namespace engine {

IColorTarget* TweenColor::target() {
  if (!mLookedUp) {
    mLookedUp = true;
    mTarget = GetComponent<IColorTarget>();
  }
  return mTarget.get();
}

Color TweenColor::value() const {
  auto* self = const_cast<TweenColor*>(this);  // the lookup is a cache, not a change
  IColorTarget* t = self->target();
  return t ? t->color() : Color::white();
}

void TweenColor::SetValue(const Color& value) {
  if (IColorTarget* t = target()) t->SetColor(value);
}

}  // namespace engine
