#pragma once
#include "platform/device/ScreenOrientation.h"

namespace vh {

// Told by the orientation watcher when the screen turns.
class IDeviceOrientationHandler {
 public:
  virtual ~IDeviceOrientationHandler() = default;
  virtual void OnDeviceOrientation(engine::ScreenOrientation orientation) = 0;
};

}  // namespace vh
