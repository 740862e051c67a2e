/*
 * Compares the current orientation with the stored one in each Update and raises the event when
 * they differ. Handlers join and leave through Attach and Deattach.
 */
#include "ui/screen/DeviceOrientation.h"

#include "platform/device/Screen.h"
#include "ui/screen/UIUtility.h"

namespace vh {

namespace {
// Used for both adding and removing, so the two describe the same handler and method.
engine::Callback<void(engine::ScreenOrientation)> HandlerCallback(IDeviceOrientationHandler* handler) {
  return engine::Callback<void(engine::ScreenOrientation)>::Bind(handler, &IDeviceOrientationHandler::OnDeviceOrientation);
}
}  // namespace

engine::ScreenOrientation DeviceOrientation::ScreenOrientation() { return engine::Screen::orientation(); }

bool DeviceOrientation::Watched(bool runInPad, bool runInPhone) {
  const bool pad = UIUtility::IsPad();
  return (runInPad && pad) || (runInPhone && !pad);
}

void DeviceOrientation::Awake() { _orientation = ScreenOrientation(); }

void DeviceOrientation::Attach(IDeviceOrientationHandler* handler) {
  // The flags are read at this moment: a handler refused here is not added when they change later.
  if (!handler || !Watched(RunInPad, RunInPhone)) return;
  OrientationChangedEvent.Add(HandlerCallback(handler));
  const engine::ScreenOrientation now = ScreenOrientation();
  // Only a pad that is not in portrait tells the new handler at once.
  if (now != engine::ScreenOrientation::Portrait && UIUtility::IsPad()) handler->OnDeviceOrientation(now);
}

void DeviceOrientation::Deattach(IDeviceOrientationHandler* handler) {
  if (handler) OrientationChangedEvent.Remove(HandlerCallback(handler));
}

void DeviceOrientation::Update() {
  if (!Watched(RunInPad, RunInPhone)) return;
  const engine::ScreenOrientation now = ScreenOrientation();
  if (now == _orientation) return;
  // Without this the same change would be raised again every frame.
  _orientation = now;
  OrientationChangedEvent.Invoke(now);
}

}  // namespace vh
