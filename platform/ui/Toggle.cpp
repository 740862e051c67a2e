/*
 * Holds an on/off value and mirrors it in a graphic's alpha and an optional group. Clicks and
 * submits share one guarded flip that ends in the same setter as direct calls. That setter stores
 * the value, lets the group react, updates the graphic and notifies last.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* value) {
  mGraphic = value;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = mGroup.get()) old->UnregisterToggle(this);
  mGroup = group;
  // An inactive toggle joins later, in OnEnable.
  if (group && IsActive()) {
    group->RegisterToggle(this);
    if (mIsOn) group->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = mGroup.get()) {
    g->RegisterToggle(this);
    if (mIsOn) g->NotifyToggleOn(this);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = mGroup.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
  if (mIsOn == value) return;
  mIsOn = value;
  ToggleGroup* g = mGroup.get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // A group that may not be all off keeps its last toggle on.
    if (mIsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      mIsOn = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic();
  if (notify) mOnValueChanged.Invoke(mIsOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = mGraphic.get()) {
    Color tint = g->tint();
    // Only alpha changes; the tint's color is kept.
    tint.a = mIsOn ? 1.0f : 0.0f;
    g->SetTint(tint);
  }
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!mIsOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace engine
