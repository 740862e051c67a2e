#pragma once
// A path of cubic Bezier segments through anchor points, each with handles relative to it.
// Points are in the path object's local space; queries answer in world space. A fraction
// runs 0..1 over the whole path, each segment taking an equal share; fractions outside
// 0..1 wrap around.
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace engine {

struct BezierPoint {
  Vector3 position;
  Vector3 handleIn;   // towards the previous point, relative to position
  Vector3 handleOut;  // towards the next point, relative to position
  bool operator==(const BezierPoint&) const = default;
};

class BezierPath : public Component {
 public:
  std::vector<BezierPoint> points;
  bool loop = false;  // a closing segment joins the last point to the first

  int segmentCount() const;
  Vector3 GetPoint(float fraction) const;
  // World direction of travel at the fraction (not normalised; zero on a degenerate path).
  Vector3 GetTangent(float fraction) const;
  // Rotation about z that turns the x axis along the tangent, for paths in the screen plane.
  Quaternion GetRotation(float fraction) const;

 private:
  // Segment index and the parameter inside it.
  bool Locate(float fraction, int& segment, float& t) const;
  Vector3 LocalPoint(int segment, float t) const;
  Vector3 LocalTangent(int segment, float t) const;
};

}  // namespace engine
