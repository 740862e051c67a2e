#pragma once
// Raises the events wired on its template for portrait and for every other orientation.
#include "platform/object/Component.h"
#include "platform/object/Delegate.h"
#include "ui/screen/IDeviceOrientationHandler.h"

namespace vh {

class ScreenOrientationHandler : public engine::Component, public IDeviceOrientationHandler {
 public:
  engine::Delegate<void()> OnPortrait;
  engine::Delegate<void()> OnLandscape;

  void Awake() override;
  void OnDestroy() override;
  void OnDeviceOrientation(engine::ScreenOrientation orientation) override;
};

}  // namespace vh
