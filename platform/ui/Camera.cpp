/*
 * Converts between screen pixels and world points for an orthographic view. Both directions go
 * through camera-local space, where the view reaches the orthographic size up and down and that
 * size times the aspect sideways. Depth passes through unscaled as z.
 */
#include "platform/ui/Camera.h"

#include "platform/device/Screen.h"
#include "platform/object/Transform.h"

namespace engine {

Rect Camera::pixelRect() const {
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 local = transform()->InverseTransformPoint(world);
  Rect r = pixelRect();
  float halfHeight = mOrthographicSize;
  float halfWidth = mOrthographicSize * aspect();
  // With size 5 a local y of 2.5 lands at 0.75 of the screen height.
  return {r.x + (local.x / halfWidth * 0.5f + 0.5f) * r.width, r.y + (local.y / halfHeight * 0.5f + 0.5f) * r.height,
          local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect r = pixelRect();
  float halfHeight = mOrthographicSize;
  float halfWidth = mOrthographicSize * aspect();
  // An empty screen maps to the view's centre instead of dividing by zero.
  float nx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
  float ny = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
  Vector3 local{(nx - 0.5f) * 2.0f * halfWidth, (ny - 0.5f) * 2.0f * halfHeight, screen.z};
  return transform()->TransformPoint(local);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // Starts on the near plane, so nothing closer is met.
  Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, mNear});
  Vector3 ahead = ScreenToWorldPoint({screen.x, screen.y, mNear + 1.0f});
  return {origin, ahead - origin};
}

}  // namespace engine
