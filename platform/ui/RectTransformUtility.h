#pragma once
// Geometry of rect transforms: matrices from the transforms' position, rotation and scale,
// corners, and screen points mapped onto rectangles (no camera = a screen-overlay canvas,
// whose world units are screen pixels).
#include <array>

#include "platform/math/Vector2.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/Matrix4x4.h"
#include "platform/ui/Ray.h"

namespace engine {

class Camera;

namespace RectTransformUtility {

Matrix4x4 LocalToParentMatrix(const Transform& transform);
Matrix4x4 LocalToWorldMatrix(const Transform& transform);
Matrix4x4 WorldToLocalMatrix(const Transform& transform);

// Bottom-left, top-left, top-right, bottom-right.
std::array<Vector3, 4> GetLocalCorners(const RectTransform& rect);
std::array<Vector3, 4> GetWorldCorners(const RectTransform& rect);

Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

// Where the ray through the screen point meets the rectangle's plane; false when it runs parallel.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& world);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

// The ray meeting the z = 0 plane of a local space given by its world-to-local matrix.
bool RayToLocalPlanePoint(const Matrix4x4& worldToLocal, const Ray& ray, Vector2& local);
// Inclusive of the edges, unlike Rect::Contains: a tap on a border line still hits.
bool RectContainsInclusive(const Rect& rect, Vector2 point);

}  // namespace RectTransformUtility
}  // namespace engine
