/*
 * Attaches the component to the orientation watcher for its lifetime and, whenever it is handed an
 * orientation, copies the matching pair of ends into the tween on the same object.
 */
#include "ui/screen/ScreenOrientationTweenPosMotifier.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TweenPosition.h"
#include "ui/screen/DeviceOrientation.h"

namespace vh {

void ScreenOrientationTweenPosMotifier::Awake() {
  if (DeviceOrientation* watcher = DeviceOrientation::GetSingleton()) watcher->Attach(this);
}

void ScreenOrientationTweenPosMotifier::OnDestroy() {
  if (DeviceOrientation* watcher = DeviceOrientation::GetSingleton()) watcher->Deattach(this);
}

void ScreenOrientationTweenPosMotifier::OnDeviceOrientation(engine::ScreenOrientation orientation) {
  auto* tween = GetComponent<engine::TweenPosition>();
  if (!tween) return;
  // Whatever is not Portrait takes the Landscape pair.
  const TweenPosValue& value = orientation == engine::ScreenOrientation::Portrait ? Portrait : Landscape;
  tween->from = value.from;
  tween->to = value.to;
}

}  // namespace vh
