#pragma once
// A textured line through a few points, as the game sets it; the renderer draws it.
#include <vector>

#include "platform/anim/Material.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace engine {

class LineRenderer : public Component {
 public:
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(mPositions.size()); }
  void SetPositionCount(int count);
  // An index outside the line is logged and ignored (reads give zero).
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);

  // The line's own copy: texture offsets set here move this line only.
  Material& material() { return mMaterial; }
  const Material& material() const { return mMaterial; }
  void SetMaterial(const Material& material) { mMaterial = material; }

 private:
  std::vector<Vector3> mPositions = std::vector<Vector3>(2);
  Material mMaterial;
};

}  // namespace engine
