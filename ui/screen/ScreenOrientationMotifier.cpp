/*
 * Applies one of two stored layouts when the screen orientation changes. Without OverrideManager
 * the shared watcher makes the call, and with it Update compares the orientation itself. Both ways
 * end in OnDeviceOrientation, which picks the layout.
 */
#include "ui/screen/ScreenOrientationMotifier.h"

#include "platform/log/Debug.h"
#include "ui/screen/DeviceOrientation.h"
#include "ui/screen/UIUtility.h"

namespace vh {

// Copies the values out, so later changes to the rect do not alter the stored layout.
ScreenOrientationMotifier::RectTransformRaw::RectTransformRaw(const engine::RectTransform& rect)
    : anchoredPosition(rect.anchoredPosition()),
      sizeDelta(rect.sizeDelta()),
      anchorMin(rect.anchorMin()),
      anchorMax(rect.anchorMax()),
      pivot(rect.pivot()),
      rotation(rect.localRotation()) {}

void ScreenOrientationMotifier::RectTransformRaw::Apply(engine::RectTransform& rect) const {
  rect.SetAnchoredPosition(anchoredPosition);
  rect.SetSizeDelta(sizeDelta);
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetPivot(pivot);
  rect.SetLocalRotation(rotation);
}

void ScreenOrientationMotifier::Awake() {
  mRect = dynamic_cast<engine::RectTransform*>(transform());
  // Only logged: the component goes on running, and SetRectTransformRaw does nothing while the
  // reference is empty.
  if (!mRect) engine::Debug::LogError(kNoRectTransformLog + UIUtility::GetPath(transform()));
  // In this mode the watcher's own device flags decide, not the ones on this component.
  if (!OverrideManager) {
    if (DeviceOrientation* watcher = DeviceOrientation::GetSingleton()) watcher->Attach(this);
    return;
  }
  _orientation = DeviceOrientation::ScreenOrientation();
  if (!DeviceOrientation::Watched(RunInPad, RunInPhone)) return;
  // A phone in portrait keeps the layout it was placed with. A pad in portrait, or either device
  // in another orientation, has its stored layout applied right away.
  const bool portraitPhone = _orientation == engine::ScreenOrientation::Portrait &&
                             UIUtility::IsPad() == DeviceOrientation::DefaultDeviceIsPad();
  if (!portraitPhone) OnDeviceOrientation(_orientation);
}

void ScreenOrientationMotifier::Update() {
  if (!OverrideManager || !DeviceOrientation::Watched(RunInPad, RunInPhone)) return;
  const engine::ScreenOrientation now = DeviceOrientation::ScreenOrientation();
  if (now == _orientation) return;
  // Stored so that the layout is applied once for each turn and not on every frame.
  _orientation = now;
  OnDeviceOrientation(now);
}

void ScreenOrientationMotifier::OnDestroy() {
  if (DeviceOrientation* watcher = DeviceOrientation::GetSingleton()) watcher->Deattach(this);
}

void ScreenOrientationMotifier::SetRectTransformRaw(const RectTransformRaw& raw) {
  if (engine::RectTransform* rect = mRect.get()) raw.Apply(*rect);
}

void ScreenOrientationMotifier::OnDeviceOrientation(engine::ScreenOrientation orientation) {
  SetRectTransformRaw(orientation == engine::ScreenOrientation::Portrait ? Portrait : Landscape);
}

}  // namespace vh
