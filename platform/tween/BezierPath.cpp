/*
 * Turns a fraction of the path into a segment and a parameter inside it, evaluates that segment's
 * cubic in local space, then carries the result to world space through the transform. Rotation
 * builds on the tangent. Equal steps of the fraction need not cover equal distances, as segments
 * share it evenly whatever their length.
 */
#include "platform/tween/BezierPath.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/object/Transform.h"

namespace engine {

int BezierPath::segmentCount() const {
  int n = static_cast<int>(points.size());
  if (n < 2) return 0;
  return loop ? n : n - 1;
}

bool BezierPath::Locate(float fraction, int& segment, float& t) const {
  int count = segmentCount();
  if (count == 0) return false;
  if (!std::isfinite(fraction)) fraction = 0.0f;
  // Exactly 1 is kept, so it stays the end of the path; 1.25 and -0.75 both become 0.25.
  if (fraction < 0.0f || fraction > 1.0f) fraction -= std::floor(fraction);
  float scaled = fraction * static_cast<float>(count);
  // With 3 segments, 0.5 scales to 1.5: segment 1 at t 0.5. Fraction 1 scales to 3 and is held to
  // segment 2 at t 1.
  segment = std::min(static_cast<int>(scaled), count - 1);
  t = scaled - static_cast<float>(segment);
  return true;
}

Vector3 BezierPath::LocalPoint(int segment, float t) const {
  const BezierPoint& a = points[static_cast<std::size_t>(segment)];
  // The remainder leads a loop's closing segment back to point 0.
  const BezierPoint& b = points[static_cast<std::size_t>(segment + 1) % points.size()];
  Vector3 p0 = a.position, p1 = a.position + a.handleOut, p2 = b.position + b.handleIn, p3 = b.position;
  float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 BezierPath::LocalTangent(int segment, float t) const {
  const BezierPoint& a = points[static_cast<std::size_t>(segment)];
  const BezierPoint& b = points[static_cast<std::size_t>(segment + 1) % points.size()];
  Vector3 p0 = a.position, p1 = a.position + a.handleOut, p2 = b.position + b.handleIn, p3 = b.position;
  float u = 1.0f - t;
  // The derivative of the cubic in LocalPoint, by t within the segment rather than by path
  // fraction.
  return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

Vector3 BezierPath::GetPoint(float fraction) const {
  int segment = 0;
  float t = 0.0f;
  if (!Locate(fraction, segment, t))
    return points.empty() ? transform()->position() : transform()->TransformPoint(points.front().position);
  return transform()->TransformPoint(LocalPoint(segment, t));
}

Vector3 BezierPath::GetTangent(float fraction) const {
  int segment = 0;
  float t = 0.0f;
  if (!Locate(fraction, segment, t)) return Vector3::zero();
  Vector3 local = LocalTangent(segment, t);
  // A tangent is a direction, so subtracting the transformed origin takes the object's position
  // back out.
  return transform()->TransformPoint(local) - transform()->TransformPoint(Vector3::zero());
}

Quaternion BezierPath::GetRotation(float fraction) const {
  Vector3 tangent = GetTangent(fraction);
  if (tangent.x == 0.0f && tangent.y == 0.0f) return Quaternion::identity();
  return Quaternion::Euler(0, 0, std::atan2(tangent.y, tangent.x) * Mathf::Rad2Deg);
}

}  // namespace engine
