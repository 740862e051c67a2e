#pragma once
// Sending one kind of event to the handlers on an object, or to the nearest object up the
// parent chain that handles it.
#include <exception>
#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"

namespace engine::ExecuteEvents {

template <class Handler>
using EventFunction = void (*)(Handler&, BaseEventData&);

template <class Handler>
struct EventKind {
  EventFunction<Handler> function;
};

inline constexpr EventKind<IPointerEnterHandler> pointerEnterHandler{
    [](IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IPointerExitHandler> pointerExitHandler{
    [](IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IPointerDownHandler> pointerDownHandler{
    [](IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IPointerUpHandler> pointerUpHandler{
    [](IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IPointerClickHandler> pointerClickHandler{
    [](IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IInitializePotentialDragHandler> initializePotentialDrag{
    [](IInitializePotentialDragHandler& h, BaseEventData& d) {
      h.OnInitializePotentialDrag(static_cast<PointerEventData&>(d));
    }};
inline constexpr EventKind<IBeginDragHandler> beginDragHandler{
    [](IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IDragHandler> dragHandler{
    [](IDragHandler& h, BaseEventData& d) { h.OnDrag(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IEndDragHandler> endDragHandler{
    [](IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IDropHandler> dropHandler{
    [](IDropHandler& h, BaseEventData& d) { h.OnDrop(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IScrollHandler> scrollHandler{
    [](IScrollHandler& h, BaseEventData& d) { h.OnScroll(static_cast<PointerEventData&>(d)); }};
inline constexpr EventKind<IUpdateSelectedHandler> updateSelectedHandler{
    [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }};
inline constexpr EventKind<ISelectHandler> selectHandler{[](ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }};
inline constexpr EventKind<IDeselectHandler> deselectHandler{
    [](IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }};
inline constexpr EventKind<IMoveHandler> moveHandler{
    [](IMoveHandler& h, BaseEventData& d) { h.OnMove(static_cast<AxisEventData&>(d)); }};
inline constexpr EventKind<ISubmitHandler> submitHandler{[](ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }};
inline constexpr EventKind<ICancelHandler> cancelHandler{[](ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }};

// Whether an active, enabled component of the object implements the handler.
template <class Handler>
bool CanHandle(const GameObject* target) {
  if (!target) return false;
  for (const auto& c : target->components())
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// Calls every active, enabled handler of the object in component order; true when there was one.
// A handler that throws is logged and the others still run.
template <class Handler>
bool Execute(GameObject* target, BaseEventData& data, EventKind<Handler> kind) {
  if (!target) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components())
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  for (const auto& ref : handlers) {
    Component* c = ref.get();
    if (!c) continue;
    try {
      kind.function(*dynamic_cast<Handler*>(c), data);
    } catch (const std::exception& e) {
      Debug::LogException(e.what());
    }
  }
  return !handlers.empty();
}

// The object itself or its nearest ancestor that handles the event.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
  for (GameObject* o = root; o; o = o->parent())
    if (CanHandle<Handler>(o)) return o;
  return nullptr;
}

// Sends the event to the nearest handling object up the parent chain; returns it.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventKind<Handler> kind) {
  GameObject* target = GetEventHandler<Handler>(root);
  if (target) Execute(target, data, kind);
  return target;
}

}  // namespace engine::ExecuteEvents
