/*
 * Multiplies the tweened factors by a base size read once from the rect, so successive values
 * don't compound. Reading the value gives the factors, not a size.
 */
#include "ui/effects/TweenScaleSize.h"

#include "platform/object/GameObject.h"

namespace vh {

TweenScaleSize* TweenScaleSize::Begin(engine::GameObject* target, engine::Vector2 from, engine::Vector2 to,
                                      float duration, float delay) {
  return BeginFromTo<TweenScaleSize>(target, from, to, duration, delay);
}

engine::RectTransform* TweenScaleSize::Rect() {
  if (!mRectTaken) {
    mRectTaken = true;
    mRect = dynamic_cast<engine::RectTransform*>(transform());
    if (mRect) mBaseSize = mRect->sizeDelta();
  }
  return mRect.get();
}

void TweenScaleSize::SetValue(const engine::Vector2& value) {
  mValue = value;
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  // The current size supplies the axis that Type leaves alone.
  engine::Vector2 size = rect->sizeDelta();
  switch (Type) {
    case DimensionType::Width:
      rect->SetSizeDelta({mBaseSize.x * value.x, size.y});
      break;
    case DimensionType::Height:
      rect->SetSizeDelta({size.x, mBaseSize.y * value.y});
      break;
    case DimensionType::Both:
      // A base of 200 by 100 with factors (0.5, 2) becomes 100 by 200; Width alone would change
      // just the 200.
      rect->SetSizeDelta({mBaseSize.x * value.x, mBaseSize.y * value.y});
      break;
  }
}

}  // namespace vh
