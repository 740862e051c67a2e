/*
 * Attaches to the orientation watcher in Awake, detaches in OnDestroy, and turns each call between
 * them into one of two events.
 */
#include "ui/screen/ScreenOrientationHandler.h"

#include "ui/screen/DeviceOrientation.h"

namespace vh {

void ScreenOrientationHandler::Awake() {
  if (DeviceOrientation* watcher = DeviceOrientation::GetSingleton()) watcher->Attach(this);
}

void ScreenOrientationHandler::OnDestroy() {
  if (DeviceOrientation* watcher = DeviceOrientation::GetSingleton()) watcher->Deattach(this);
}

void ScreenOrientationHandler::OnDeviceOrientation(engine::ScreenOrientation orientation) {
  // Unknown lands in the landscape branch as well.
  if (orientation == engine::ScreenOrientation::Portrait) OnPortrait.Invoke();
  else OnLandscape.Invoke();
}

}  // namespace vh
