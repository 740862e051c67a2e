/*
 * Relays pointer events from one object to a parent map view and its followers. The drag phases
 * share Forward, which sends the same event object to each target, while OnScroll gives every
 * follower its own copy with a moved position. Pinch steps take another way in: Start subscribes
 * to the PreScale of a parent it finds in the hierarchy, and OnParentPreScale repeats each step on
 * the followers. mForwarding is shared by both event paths and drops events that arrive while one
 * is being passed on.
 */
#include "ui/views/DragMutliMapScrollView.h"

#include "platform/object/GameObject.h"
#include "platform/ui/ExecuteEvents.h"

namespace vh {

void DragMutliMapScrollView::Start() {
  if (ParentScrollRect) return;
  ParentScrollRect = GetComponentInParent<MapScrollView>();
  if (MapScrollView* parent = ParentScrollRect.get())
    parent->PreScale.Add(MapScrollView::PreScaleHander::Bind(this, &DragMutliMapScrollView::OnParentPreScale));
}

// The screen position is ignored; followers scale about the same localPos as the parent, so it is
// read in each follower's own local space.
void DragMutliMapScrollView::OnParentPreScale(float deltaScale, engine::Vector2, engine::Vector2 localPos) {
  for (const auto& follower : ScrollRect)
    if (MapScrollView* view = follower.get()) view->ScaleContent(deltaScale, localPos);
}

template <class Handler>
void DragMutliMapScrollView::Forward(engine::PointerEventData& data, engine::ExecuteEvents::EventKind<Handler> kind) {
  if (mForwarding) return;
  // Must be set before the first Execute and cleared after the last: left unset, a target carrying
  // this component would forward without end, and left set, later events would be dropped.
  mForwarding = true;
  if (MapScrollView* parent = ParentScrollRect.get()) engine::ExecuteEvents::Execute(parent->gameObject(), data, kind);
  for (const auto& follower : ScrollRect)
    if (MapScrollView* view = follower.get()) engine::ExecuteEvents::Execute(view->gameObject(), data, kind);
  mForwarding = false;
}

void DragMutliMapScrollView::OnInitializePotentialDrag(engine::PointerEventData& data) {
  Forward(data, engine::ExecuteEvents::initializePotentialDrag);
}
void DragMutliMapScrollView::OnBeginDrag(engine::PointerEventData& data) {
  Forward(data, engine::ExecuteEvents::beginDragHandler);
}
void DragMutliMapScrollView::OnDrag(engine::PointerEventData& data) { Forward(data, engine::ExecuteEvents::dragHandler); }
void DragMutliMapScrollView::OnEndDrag(engine::PointerEventData& data) {
  Forward(data, engine::ExecuteEvents::endDragHandler);
}

void DragMutliMapScrollView::OnScroll(engine::PointerEventData& data) {
  if (mForwarding) return;
  mForwarding = true;
  MapScrollView* parent = ParentScrollRect.get();
  if (parent) engine::ExecuteEvents::Execute(parent->gameObject(), data, engine::ExecuteEvents::scrollHandler);
  for (const auto& follower : ScrollRect) {
    MapScrollView* view = follower.get();
    // Without a parent there is no origin to measure the offset from, so no follower gets the
    // wheel event.
    if (!view || !parent) continue;
    engine::PointerEventData copy = SwitchEventData(*view, *parent, data);
    engine::ExecuteEvents::Execute(view->gameObject(), copy, engine::ExecuteEvents::scrollHandler);
  }
  mForwarding = false;
}

engine::PointerEventData DragMutliMapScrollView::SwitchEventData(const engine::Component& dest,
                                                                 const engine::Component& src,
                                                                 const engine::PointerEventData& data) {
  // Fields are copied one by one, so one that is not listed keeps its constructed value; a handler
  // that needs another field needs a line here.
  engine::PointerEventData copy(nullptr);
  copy.button = data.button;
  copy.clickCount = data.clickCount;
  copy.clickTime = data.clickTime;
  copy.delta = data.delta;
  copy.dragging = data.dragging;
  copy.eligibleForClick = data.eligibleForClick;
  copy.pointerCurrentRaycast = data.pointerCurrentRaycast;
  copy.pointerPressRaycast = data.pointerPressRaycast;
  copy.pressPosition = data.pressPosition;
  copy.scrollDelta = data.scrollDelta;
  copy.useDragThreshold = data.useDragThreshold;
  engine::Vector3 shift = dest.transform()->position() - src.transform()->position();
  // With src at (100, 0), dest at (300, 0) and the pointer at (150, 40), the copy is at (350, 40):
  // 50 right of dest, as the pointer was of src.
  copy.position = data.position + engine::Vector2{shift.x, shift.y};
  return copy;
}

}  // namespace vh
