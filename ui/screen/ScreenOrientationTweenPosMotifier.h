#pragma once
// Switches the start and end of the position tween on its object by the orientation; the
// tween shows the new ends on its next play.
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "ui/screen/IDeviceOrientationHandler.h"

namespace vh {

class ScreenOrientationTweenPosMotifier : public engine::Component, public IDeviceOrientationHandler {
 public:
  struct TweenPosValue {
    engine::Vector3 from;
    engine::Vector3 to;
  };

  TweenPosValue Portrait;
  TweenPosValue Landscape;

  void Awake() override;
  void OnDestroy() override;
  void OnDeviceOrientation(engine::ScreenOrientation orientation) override;
};

}  // namespace vh
