/*
 * Keeps a box as centre and half size and derives its corners on demand.
 */
#pragma once
// An axis-aligned box by centre and half size.
#include <algorithm>

#include "platform/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  static Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 lo, Vector3 hi) {
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
  }
  // The centre moves along with the size: 0 to 2 grown by a point at 6 becomes centre 3, extents
  // 3, while a point inside changes nothing.
  void Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
