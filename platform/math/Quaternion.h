/*
 * Represents 3D rotations as quaternions, built from Euler angles, combined by multiplication and
 * applied to vectors. The formulas do not normalise, so callers must keep the quaternion at unit
 * length for a pure rotation.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  // Rotation by Euler angles in degrees, applied z, then x, then y (the engine's order).
  static Quaternion Euler(Vector3 deg) {
    // Quaternions use half angles: 90 degrees about z gives z and w of about 0.707.
    Vector3 h = deg * (Mathf::Deg2Rad * 0.5f);
    float cx = std::cos(h.x), sx = std::sin(h.x);
    float cy = std::cos(h.y), sy = std::sin(h.y);
    float cz = std::cos(h.z), sz = std::sin(h.z);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
  }
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }

  // In a * b the right-hand rotation is applied first, so order matters.
  Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }

  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Two cross products give the same result as q * v * inverse(q) for a unit quaternion, without
    // building the inverse.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }

  // Angle about z in degrees, for 2D rotations.
  float EulerZ() const { return std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg; }

  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
