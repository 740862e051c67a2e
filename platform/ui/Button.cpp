/*
 * Funnels left clicks and submits into one click event, dropped while the button is inactive or
 * not interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  mOnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
