/*
 * Looks up the canvas group or graphic on each call, so one added later is used without further
 * setup.
 */
#include "ui/effects/UiAlphaTarget.h"

#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace vh {

void UiAlphaTarget::AddWhenMissing(engine::GameObject* object) {
  // The test is for the interface, so another kind of alpha target also counts.
  if (object && !object->GetComponent<engine::IAlphaTarget>()) object->AddComponent<UiAlphaTarget>();
}

float UiAlphaTarget::alpha() const {
  if (auto* group = GetComponent<engine::CanvasGroup>()) return group->alpha();
  if (auto* graphic = GetComponent<engine::Graphic>()) return graphic->color().a;
  // With neither present the object reads as opaque, and SetAlpha does nothing.
  return 1;
}

void UiAlphaTarget::SetAlpha(float value) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(value);
  } else if (auto* graphic = GetComponent<engine::Graphic>()) {
    engine::Color c = graphic->color();
    c.a = value;
    graphic->SetColor(c);
  }
}

}  // namespace vh
