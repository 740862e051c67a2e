/*
 * Declares a relay that implements the event interfaces only to pass their events on. It stores a
 * single reference, filled in Awake and read by both the accessor and the forwarding template.
 * Events that arrive while that reference is empty go nowhere, so Awake has to run before the area
 * can react.
 */
#pragma once
// Placed on a child area: hands every event it receives to the input binding on its own object
// or its nearest ancestor, found once when it is created, so several areas act as one object.
#include "platform/object/Ref.h"
#include "platform/ui/ExecuteEvents.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

// The interface list is the same as that of DynamicEventGameObject. An event kind added to one
// class needs its counterpart in the other, or events landing on this area would not reach the
// binding's version of it.
class DynamicEventCollider : public engine::UIBehaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IDragHandler,
                             public engine::IDropHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::ISelectHandler,
                             public engine::IDeselectHandler,
                             public engine::IScrollHandler,
                             public engine::IMoveHandler,
                             public engine::IUpdateSelectedHandler,
                             public engine::IInitializePotentialDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler,
                             public engine::ISubmitHandler,
                             public engine::ICancelHandler {
 public:
  void Awake() override;
  // Null before Awake and when no binding was found, so callers have to check the result.
  DynamicEventGameObject* binding() const { return mDynamicEventGameObject.get(); }

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnDrop(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnSelect(engine::BaseEventData& eventData) override;
  void OnDeselect(engine::BaseEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;
  void OnMove(engine::AxisEventData& eventData) override;
  void OnUpdateSelected(engine::BaseEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnSubmit(engine::BaseEventData& eventData) override;
  void OnCancel(engine::BaseEventData& eventData) override;

 private:
  // Handler is deduced from the kind argument. The template is defined in the .cpp, which works
  // because it is private and its calls are there too; a call from another source file would find
  // no definition.
  template <class Handler>
  void Forward(engine::BaseEventData& eventData, engine::ExecuteEvents::EventKind<Handler> kind);

  // Held through a Ref and fetched with get() at each use, so no raw pointer is kept between
  // events.
  engine::Ref<DynamicEventGameObject> mDynamicEventGameObject;
};

}  // namespace vh
