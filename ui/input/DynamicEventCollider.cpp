/*
 * Relays input events from a child area to the binding found above it. Awake stores the binding,
 * each handler pairs its event with an event kind, and Forward executes that kind on the binding's
 * object. The handlers keep no state of their own, so click and drag decisions stay with the
 * binding.
 */
#include "ui/input/DynamicEventCollider.h"

#include "platform/object/GameObject.h"
#include "platform/ui/ExecuteEvents.h"

namespace vh {

namespace ev = engine::ExecuteEvents;

// Nothing else assigns the reference, so a binding added above later, or a move to another parent,
// is not noticed.
void DynamicEventCollider::Awake() {
  mDynamicEventGameObject = GetComponentInParent<DynamicEventGameObject>(true);
}

// Without a binding above it the collider swallows its events: the area stays inert.
template <class Handler>
void DynamicEventCollider::Forward(engine::BaseEventData& eventData, ev::EventKind<Handler> kind) {
  // The target is the binding's object, not this one, and the kind decides which handler interface
  // is called there.
  if (DynamicEventGameObject* binding = mDynamicEventGameObject.get()) ev::Execute(binding->gameObject(), eventData, kind);
}

// The kind must match the handler it is sent from: a wrong pairing still compiles for pointer
// events, but raises a different event on the binding.
void DynamicEventCollider::OnPointerEnter(engine::PointerEventData& d) { Forward(d, ev::pointerEnterHandler); }
void DynamicEventCollider::OnPointerExit(engine::PointerEventData& d) { Forward(d, ev::pointerExitHandler); }
void DynamicEventCollider::OnDrag(engine::PointerEventData& d) { Forward(d, ev::dragHandler); }
void DynamicEventCollider::OnDrop(engine::PointerEventData& d) { Forward(d, ev::dropHandler); }
void DynamicEventCollider::OnPointerDown(engine::PointerEventData& d) { Forward(d, ev::pointerDownHandler); }
void DynamicEventCollider::OnPointerUp(engine::PointerEventData& d) { Forward(d, ev::pointerUpHandler); }
void DynamicEventCollider::OnPointerClick(engine::PointerEventData& d) { Forward(d, ev::pointerClickHandler); }
void DynamicEventCollider::OnSelect(engine::BaseEventData& d) { Forward(d, ev::selectHandler); }
void DynamicEventCollider::OnDeselect(engine::BaseEventData& d) { Forward(d, ev::deselectHandler); }
void DynamicEventCollider::OnScroll(engine::PointerEventData& d) { Forward(d, ev::scrollHandler); }
// Forward takes the base event type by reference, so the axis data reaches the binding's handler
// whole and not cut down to its base.
void DynamicEventCollider::OnMove(engine::AxisEventData& d) { Forward(d, ev::moveHandler); }
void DynamicEventCollider::OnUpdateSelected(engine::BaseEventData& d) { Forward(d, ev::updateSelectedHandler); }
void DynamicEventCollider::OnInitializePotentialDrag(engine::PointerEventData& d) {
  Forward(d, ev::initializePotentialDrag);
}
void DynamicEventCollider::OnBeginDrag(engine::PointerEventData& d) { Forward(d, ev::beginDragHandler); }
void DynamicEventCollider::OnEndDrag(engine::PointerEventData& d) { Forward(d, ev::endDragHandler); }
void DynamicEventCollider::OnSubmit(engine::BaseEventData& d) { Forward(d, ev::submitHandler); }
void DynamicEventCollider::OnCancel(engine::BaseEventData& d) { Forward(d, ev::cancelHandler); }

}  // namespace vh
