/*
 * Builds matrices by walking up the parent chain and uses them to carry points between screen,
 * world and a rect's local space. Screen queries share one path: ScreenPointToRay makes a ray,
 * WorldToLocalMatrix brings it into the rect's space, and RayToLocalPlanePoint meets it with z =
 * 0. A null camera means that world x and y already are screen pixels.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/Camera.h"

namespace engine::RectTransformUtility {

Matrix4x4 LocalToParentMatrix(const Transform& transform) {
  return Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
}

// Recurses to the root, so the cost grows with depth on each call. The parent's matrix stands on
// the left because a point goes through the local transform first.
Matrix4x4 LocalToWorldMatrix(const Transform& transform) {
  Matrix4x4 local = LocalToParentMatrix(transform);
  const Transform* up = transform.parent();
  return up ? LocalToWorldMatrix(*up) * local : local;
}

namespace {
// A zero z scale changes nothing on a flat rect but leaves the matrix without an inverse; hit
// tests are 2D, so the inverse treats it as 1.
Matrix4x4 InvertibleLocalToWorld(const Transform& transform) {
  Vector3 scale = transform.localScale();
  if (scale.z == 0.0f) scale.z = 1.0f;
  Matrix4x4 local = Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), scale);
  const Transform* up = transform.parent();
  return up ? InvertibleLocalToWorld(*up) * local : local;
}
}  // namespace

Matrix4x4 WorldToLocalMatrix(const Transform& transform) { return InvertibleLocalToWorld(transform).inverse(); }

std::array<Vector3, 4> GetLocalCorners(const RectTransform& rect) {
  Rect r = rect.rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> GetWorldCorners(const RectTransform& rect) {
  auto corners = GetLocalCorners(rect);
  Matrix4x4 toWorld = LocalToWorldMatrix(rect);
  for (auto& c : corners) c = toWorld.MultiplyPoint(c);
  return corners;
}

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera) return camera->ScreenPointToRay(screenPoint);
  // Overlay rays run straight along +z, so x and y pass through unchanged on a rect that faces the
  // screen.
  return {{screenPoint.x, screenPoint.y, -100.0f}, {0, 0, 1}};
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (camera) return camera->WorldToScreenPoint(world);
  return {world.x, world.y};
}

// Solves origin.z + direction.z * t = 0 in local space. With origin (5, 7, -100) and direction (0,
// 0, 1), t is 100 and the point is (5, 7). A negative t is accepted as well, so the plane may lie
// behind the origin. On false, local is left untouched.
bool RayToLocalPlanePoint(const Matrix4x4& worldToLocal, const Ray& ray, Vector2& local) {
  Vector3 origin = worldToLocal.MultiplyPoint(ray.origin);
  Vector3 direction = worldToLocal.MultiplyVector(ray.direction);
  if (std::fabs(direction.z) < 1e-12f) return false;
  float t = -origin.z / direction.z;
  local = {origin.x + direction.x * t, origin.y + direction.y * t};
  return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& world) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  world = LocalToWorldMatrix(rect).MultiplyPoint(local);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local) {
  return RayToLocalPlanePoint(WorldToLocalMatrix(rect), ScreenPointToRay(camera, screenPoint), local);
}

bool RectContainsInclusive(const Rect& r, Vector2 p) {
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  // The test runs in the rect's own space, so rotated and scaled rects need no special handling.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && RectContainsInclusive(rect.rect(), local);
}

}  // namespace engine::RectTransformUtility
