#pragma once
// The one watcher of the screen orientation: each frame, on a watched device class, a change
// is told to the attached handlers in attach order.
#include "core/base/Singleton.h"
#include "platform/object/Delegate.h"
#include "ui/screen/IDeviceOrientationHandler.h"

namespace vh {

class DeviceOrientation : public Singleton<DeviceOrientation> {
 public:
  bool RunInPad = false;
  bool RunInPhone = false;
  engine::Delegate<void(engine::ScreenOrientation)> OrientationChangedEvent;

  static engine::ScreenOrientation ScreenOrientation();
  static engine::ScreenOrientation DefaultOrientation() { return engine::ScreenOrientation::Portrait; }
  static bool DefaultDeviceIsPad() { return false; }
  // Whether a device class is watched under these two flags.
  static bool Watched(bool runInPad, bool runInPhone);

  void Attach(IDeviceOrientationHandler* handler);
  void Deattach(IDeviceOrientationHandler* handler);

  void Awake() override;
  void Update() override;

 private:
  engine::ScreenOrientation _orientation = engine::ScreenOrientation::Unknown;
};

}  // namespace vh
