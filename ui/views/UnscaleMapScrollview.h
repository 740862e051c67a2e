#pragma once
// Keeps an object inside a zoomed map at a constant size: its scale is the inverse of the map
// content's scale.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/views/MapScrollView.h"

namespace vh {

class UnscaleMapScrollview : public engine::Component {
 public:
  engine::Ref<MapScrollView> ParentMapScrollView;
  bool Always = true;

  void OnTransformParentChanged() override;
  void Update() override;

 private:
  void ApplyScale();
};

}  // namespace vh
