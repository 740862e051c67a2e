/*
 * Raises one multicast event for each input event and decides whether a press still counts as a
 * click. A press clears the travelled sum and allows the click, drag steps add to the sum and may
 * forbid it, and the click handler checks the outcome. The remaining handlers pass their event on
 * without touching that state.
 */
#include "ui/input/DynamicEventGameObject.h"

#include "ui/input/DragThreshold.h"

namespace vh {

// Looks for an existing binding first, so repeated calls for one object share the same events and
// click state instead of adding a second component.
DynamicEventGameObject* DynamicEventGameObject::Get(engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* binding = object->GetComponent<DynamicEventGameObject>()) return binding;
  return object->AddComponent<DynamicEventGameObject>();
}

// A null component gives null, as a null object does in the other overload.
DynamicEventGameObject* DynamicEventGameObject::Get(engine::Component* component) {
  return component ? Get(component->gameObject()) : nullptr;
}

// The toolkit has no trigger entries to run first, so each handler only raises its event.
void DynamicEventGameObject::OnPointerEnter(engine::PointerEventData& eventData) { MouseEnter.Invoke(eventData); }
void DynamicEventGameObject::OnPointerExit(engine::PointerEventData& eventData) { MouseExit.Invoke(eventData); }

void DynamicEventGameObject::OnDrag(engine::PointerEventData& eventData) {
  // The sum only grows during a press, so moving back to the starting point does not make the
  // click possible again.
  mEligibleClickDis += eventData.delta.x * eventData.delta.x + eventData.delta.y * eventData.delta.y;
  // With a threshold of 10 pixels the limit is 100. Steps of (3, 4) add 25 each: after four the
  // sum is 100 and the click is still allowed, the fifth makes 125 and forbids it.
  if (mEligibleClickDis > DragThreshold::Squared()) mEligibleClick = false;
  Drag.Invoke(eventData);
}

void DynamicEventGameObject::OnDrop(engine::PointerEventData& eventData) { Drop.Invoke(eventData); }

void DynamicEventGameObject::OnPointerDown(engine::PointerEventData& eventData) {
  // Both fields are set before MouseDown is raised, so its listeners already see the state of the
  // new press.
  mEligibleClickDis = 0.0f;
  mEligibleClick = true;
  MouseDown.Invoke(eventData);
}

void DynamicEventGameObject::OnPointerUp(engine::PointerEventData& eventData) { MouseUp.Invoke(eventData); }

void DynamicEventGameObject::OnPointerClick(engine::PointerEventData& eventData) {
  // A click with no earlier press on this binding is dropped too, because the flag starts out
  // false.
  if (!mEligibleClick) return;
  Click.Invoke(eventData);
}

void DynamicEventGameObject::OnSelect(engine::BaseEventData& eventData) { Select.Invoke(eventData); }
void DynamicEventGameObject::OnDeselect(engine::BaseEventData& eventData) { Deselect.Invoke(eventData); }
void DynamicEventGameObject::OnScroll(engine::PointerEventData& eventData) { Scroll.Invoke(eventData); }
void DynamicEventGameObject::OnMove(engine::AxisEventData& eventData) { Move.Invoke(eventData); }
void DynamicEventGameObject::OnUpdateSelected(engine::BaseEventData& eventData) { UpdateSelected.Invoke(eventData); }
void DynamicEventGameObject::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  InitializePotentialDrag.Invoke(eventData);
}
void DynamicEventGameObject::OnBeginDrag(engine::PointerEventData& eventData) { BeginDrag.Invoke(eventData); }
void DynamicEventGameObject::OnEndDrag(engine::PointerEventData& eventData) { EndDrag.Invoke(eventData); }
void DynamicEventGameObject::OnSubmit(engine::BaseEventData& eventData) { Submit.Invoke(eventData); }
void DynamicEventGameObject::OnCancel(engine::BaseEventData& eventData) { Cancel.Invoke(eventData); }

}  // namespace vh
