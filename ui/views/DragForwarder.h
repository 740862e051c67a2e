#pragma once
// Put on an object inside a scroll view so that drags and wheel turns that start on it still
// move the view: each pointer event is executed unchanged on the target view's object. The
// target is editor-set or the nearest view of the wanted kind at start; none drops the events.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/UIBehaviour.h"

namespace vh {

template <class View>
class DragForwarder : public engine::UIBehaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IScrollHandler {
 public:
  engine::Ref<View> ScrollRect;

  void Start() override {
    if (!ScrollRect) ScrollRect = GetComponentInParent<View>();
  }
  void OnBeginDrag(engine::PointerEventData& data) override { Forward(data, engine::ExecuteEvents::beginDragHandler); }
  void OnDrag(engine::PointerEventData& data) override { Forward(data, engine::ExecuteEvents::dragHandler); }
  void OnEndDrag(engine::PointerEventData& data) override { Forward(data, engine::ExecuteEvents::endDragHandler); }
  void OnInitializePotentialDrag(engine::PointerEventData& data) override {
    Forward(data, engine::ExecuteEvents::initializePotentialDrag);
  }
  void OnScroll(engine::PointerEventData& data) override { Forward(data, engine::ExecuteEvents::scrollHandler); }

 private:
  template <class Handler>
  void Forward(engine::PointerEventData& data, engine::ExecuteEvents::EventKind<Handler> kind) {
    if (View* view = ScrollRect.get()) engine::ExecuteEvents::Execute(view->gameObject(), data, kind);
  }
};

}  // namespace vh
