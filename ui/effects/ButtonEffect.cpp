/*
 * Switches the mark, the name and two optional tweens together when the selected state changes,
 * looking each tween up on first use.
 */
#include "ui/effects/ButtonEffect.h"

#include "ui/effects/TweenReplay.h"

namespace vh {

engine::TweenPosition* ButtonEffect::TweenPosition() {
  // The flag records the lookup, not its result, so a missing tween is not searched for again, and
  // one added later is not found.
  if (!mPositionTaken) {
    mPositionTaken = true;
    mTweenPosition = GetComponent<engine::TweenPosition>();
  }
  return mTweenPosition.get();
}

engine::TweenScale* ButtonEffect::TweenScale() {
  if (!mScaleTaken) {
    mScaleTaken = true;
    mTweenScale = GetComponent<engine::TweenScale>();
  }
  return mTweenScale.get();
}

void ButtonEffect::SetSelected(bool value) {
  // Setting the same state again must not restart the tweens.
  if (value == mSelected) return;
  mSelected = value;
  if (engine::GameObject* mark = BgMark.get()) mark->SetActive(value);
  if (engine::GameObject* name = Btn_Name.get()) name->SetActive(value);
  if (auto* tween = TweenPosition()) ReplayTween(*tween, value);
  if (auto* tween = TweenScale()) ReplayTween(*tween, value);
}

}  // namespace vh
