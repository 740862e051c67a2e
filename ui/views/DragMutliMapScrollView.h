#pragma once
// Keeps further map views in step with a parent map view: pointer events go to the parent and
// every follower, and the parent's pinch steps are repeated on each follower.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIBehaviour.h"
#include "ui/views/MapScrollView.h"

namespace vh {

class DragMutliMapScrollView : public engine::UIBehaviour,
                               public engine::IInitializePotentialDragHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IScrollHandler {
 public:
  engine::Ref<MapScrollView> ParentScrollRect;
  std::vector<engine::Ref<MapScrollView>> ScrollRect;

  void Start() override;
  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnScroll(engine::PointerEventData& data) override;

  // A copy of the event for dest, its position moved by dest's offset from src.
  static engine::PointerEventData SwitchEventData(const engine::Component& dest, const engine::Component& src,
                                                  const engine::PointerEventData& data);

 private:
  void OnParentPreScale(float deltaScale, engine::Vector2 screenPos, engine::Vector2 localPos);
  template <class Handler>
  void Forward(engine::PointerEventData& data, engine::ExecuteEvents::EventKind<Handler> kind);

  // Set while forwarding: the parent's object may carry this component too.
  bool mForwarding = false;
};

}  // namespace vh
