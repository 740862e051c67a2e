/*
 * Declares the component that code binds to when it wants an object's input. Callers obtain it
 * through Get and add callbacks to the public events, which the handler overrides then raise. Two
 * private fields follow the current press from OnPointerDown through OnDrag to OnPointerClick, and
 * read-only accessors expose them. Events can also arrive from child areas through
 * DynamicEventCollider, and these share the same press state.
 */
#pragma once
// The input binding of an object: every event the event system delivers to it is raised again
// as a multicast event, and a press whose drag steps add up beyond the drag threshold (the sum
// of the squared step lengths) raises no Click.
#include <any>

#include "platform/object/Delegate.h"
#include "platform/object/GameObject.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIBehaviour.h"

namespace vh {

// An interface is listed for each kind of event to be raised again. Adding one takes an event
// member, an override here, and the same interface on DynamicEventCollider if child areas are to
// pass it on.
class DynamicEventGameObject : public engine::UIBehaviour,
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
  using PointerEventDataHandler = engine::Callback<void(engine::PointerEventData&)>;
  using BaseEventDataHandler = engine::Callback<void(engine::BaseEventData&)>;
  using AxisEventDataHandler = engine::Callback<void(engine::AxisEventData&)>;
  using PointerEvent = engine::Delegate<void(engine::PointerEventData&)>;
  using BaseEvent = engine::Delegate<void(engine::BaseEventData&)>;
  using AxisEvent = engine::Delegate<void(engine::AxisEventData&)>;

  // The binding on the object, added when it has none.
  static DynamicEventGameObject* Get(engine::GameObject* object);
  // Resolves the component's own object and hands over to the overload above, so it may add a
  // binding as well.
  static DynamicEventGameObject* Get(engine::Component* component);

  PointerEvent BeginDrag;
  BaseEvent Cancel;
  BaseEvent Deselect;
  PointerEvent Drag;
  PointerEvent Drop;
  PointerEvent EndDrag;
  PointerEvent InitializePotentialDrag;
  AxisEvent Move;
  // The one event that is filtered: it is held back once the press has moved too far, while
  // MouseDown, Drag and MouseUp are raised regardless.
  PointerEvent Click;
  PointerEvent MouseDown;
  // Raised without looking at the click state, so it also follows a press that has turned into a
  // drag.
  PointerEvent MouseUp;
  PointerEvent MouseEnter;
  PointerEvent MouseExit;
  PointerEvent Scroll;
  BaseEvent Select;
  BaseEvent Submit;
  BaseEvent UpdateSelected;

  // A free slot for the code that binds the object; the binding never reads it.
  std::any UserData;

  // Keeps its value after the release, until the next press sets it to true or a later drag step
  // sets it to false.
  bool eligibleClick() const { return mEligibleClick; }
  // A sum of squared step lengths, not a length in pixels: two steps of 3 and 4 pixels give 9 + 16
  // = 25. Compare it with DragThreshold::Squared(), not with Pixel().
  float eligibleClickDistance() const { return mEligibleClickDis; }

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  // Updates the click state before it raises Drag, so a Drag listener that reads eligibleClick()
  // sees the result of the current step.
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
  // False until the first press, so a click that arrives without one raises nothing.
  bool mEligibleClick = false;
  // Restarted at zero by each press and not by the release, so the last press's sum can still be
  // read afterwards.
  float mEligibleClickDis = 0.0f;
};

}  // namespace vh
