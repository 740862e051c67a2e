/*
 * Scales the object by Scale on the first press and puts the saved scale back when the last press
 * ends.
 */
#include "ui/effects/ButtonClickEffect.h"

#include "platform/object/Transform.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

void ButtonClickEffect::Start() {
  auto* binding = DynamicEventGameObject::Get(gameObject());
  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  binding->MouseDown.Add(Handler::Bind(this, &ButtonClickEffect::OnMouseDown));
  binding->MouseUp.Add(Handler::Bind(this, &ButtonClickEffect::OnMouseUp));
}

void ButtonClickEffect::OnMouseDown(engine::PointerEventData&) {
  // Only the first press saves the scale; a second one would save the shrunken size, 0.9 instead
  // of 1.
  if (mPresses++ > 0) return;
  mPreScale = transform()->localScale();
  transform()->SetLocalScale(mPreScale * Scale);
}

void ButtonClickEffect::OnMouseUp(engine::PointerEventData&) {
  // A release without a counted press is ignored, which keeps the count from going below zero.
  if (mPresses == 0) return;
  if (--mPresses == 0) transform()->SetLocalScale(mPreScale);
}

}  // namespace vh
