/*
 * Forwards colours to the graphic found on each call; without one, reading gives white and setting
 * does nothing.
 */
#include "ui/effects/UiColorTarget.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"

namespace vh {

void UiColorTarget::AddWhenMissing(engine::GameObject* object) {
  if (object && !object->GetComponent<engine::IColorTarget>()) object->AddComponent<UiColorTarget>();
}

engine::Color UiColorTarget::color() const {
  auto* graphic = GetComponent<engine::Graphic>();
  return graphic ? graphic->color() : engine::Color::white();
}

// The whole colour is replaced, alpha included.
void UiColorTarget::SetColor(const engine::Color& value) {
  if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetColor(value);
}

}  // namespace vh
