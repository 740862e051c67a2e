/*
 * Drives one TweenScale from the pointer: forward on press, in reverse on release, and nothing at
 * all when no tween is found.
 */
#include "ui/effects/ButtonClickEffectEx.h"

#include "platform/object/GameObject.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void ButtonClickEffectEx::Start() {
  // A tween that is already set wins; the object's own is looked up only when the reference is
  // empty.
  if (!mTweenScale) mTweenScale = GetComponent<engine::TweenScale>();
  // Disabled here so that it does not run before the first press.
  if (engine::TweenScale* tween = mTweenScale.get()) tween->SetEnabled(false);
  auto* binding = DynamicEventGameObject::Get(gameObject());
  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  binding->MouseDown.Add(Handler::Bind(this, &ButtonClickEffectEx::OnMouseDown));
  binding->MouseUp.Add(Handler::Bind(this, &ButtonClickEffectEx::OnMouseUp));
}

void ButtonClickEffectEx::OnMouseDown(engine::PointerEventData&) {
  if (engine::TweenScale* tween = mTweenScale.get()) tween->PlayForward();
}

void ButtonClickEffectEx::OnMouseUp(engine::PointerEventData&) {
  if (engine::TweenScale* tween = mTweenScale.get()) tween->PlayReverse();
}

}  // namespace vh
