/*
 * Fits a rect's anchors into the safe area, expressed as fractions of the screen. Initial stores
 * the original anchors, and each later pass starts from these and not from the last result, so
 * repeated turns of the screen do not add up.
 */
#include "ui/screen/SafeAreaPanel.h"

#include "platform/device/Screen.h"
#include "platform/object/GameObject.h"
#include "ui/screen/DeviceOrientation.h"
#include "ui/screen/IWindowRoot.h"

namespace vh {

void SafeAreaPanel::Awake() {
  if (!GetComponent<IWindowRoot>()) Initial();
}

bool SafeAreaPanel::ReceiveMessage(std::string_view name, const std::any&) {
  if (name != kInitialByWindow) return false;
  InitialByWindow();
  return true;
}

void SafeAreaPanel::Initial() {
  // Keeps a second call from storing already adjusted anchors as the originals.
  if (mInitialized) return;
  target = dynamic_cast<engine::RectTransform*>(transform());
  if (!target) return;
  oriTargetMin = target->anchorMin();
  oriTargetMax = target->anchorMax();
  // Must come before ApplySafeArea, which returns at once while this is false.
  mInitialized = true;
  ApplySafeArea();
  if (DeviceOrientation* watcher = DeviceOrientation::GetSingleton()) watcher->Attach(this);
}

void SafeAreaPanel::OnDestroy() {
  if (DeviceOrientation* watcher = DeviceOrientation::GetSingleton()) watcher->Deattach(this);
}

// Returns the shift that brings v into the range, or zero when it is already inside: for 0.1 to
// 0.9, a v of 1.0 gives -0.1.
float SafeAreaPanel::UpdateAnchor(float min, float max, float v) {
  if (v < min) return min - v;
  if (v > max) return max - v;
  return 0.0f;
}

void SafeAreaPanel::ApplySafeArea() {
  engine::RectTransform* rect = target.get();
  if (!mInitialized || ignoreRectChange || !rect) return;
  ignoreRectChange = true;
  const engine::Rect safe = engine::Screen::safeArea();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // A side that is switched off uses the original anchor as its limit.
  const engine::Vector2 safeMin{Left ? safe.x / w : oriTargetMin.x, Bottom ? safe.y / h : oriTargetMin.y};
  const engine::Vector2 safeMax{Right ? (safe.x + safe.width) / w : oriTargetMax.x,
                                Top ? (safe.y + safe.height) / h : oriTargetMax.y};

  // Move the whole rect so its left and top edges lie inside, then pull the other two in.
  const float dx = UpdateAnchor(safeMin.x, safeMax.x, oriTargetMin.x);
  // With a safe height of 0.1 to 0.95 and anchors 0 to 1, dy is -0.05, which moves them to -0.05
  // and 0.95. Then ey is 0.15 and the bottom ends at 0.1.
  const float dy = UpdateAnchor(safeMin.y, safeMax.y, oriTargetMax.y);
  const engine::Vector2 shiftedMin{oriTargetMin.x + dx, oriTargetMin.y + dy};
  const engine::Vector2 shiftedMax{oriTargetMax.x + dx, oriTargetMax.y + dy};
  const float ex = UpdateAnchor(safeMin.x, safeMax.x, shiftedMax.x);
  const float ey = UpdateAnchor(safeMin.y, safeMax.y, shiftedMin.y);
  rect->SetAnchorMin({shiftedMin.x, shiftedMin.y + ey});
  rect->SetAnchorMax({shiftedMax.x + ex, shiftedMax.y});
  ignoreRectChange = false;
}

void SafeAreaPanel::OnDeviceOrientation(engine::ScreenOrientation) { ApplySafeArea(); }

}  // namespace vh
