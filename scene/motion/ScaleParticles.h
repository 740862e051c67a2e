#pragma once
// Scales the particle systems under its object with the object: at start the object takes a
// uniform scale and each system's start size (and its renderer's length and velocity scales)
// becomes its first value times the length of that scale vector, so √3 × ScaleSize.
#include <vector>

#include "platform/object/Component.h"

namespace vh {

class ScaleParticles : public engine::Component {
 public:
  float ScaleSize = 1.0f;
  std::vector<float> initialSizes;

  void Awake() override;
  void Start() override;
};

}  // namespace vh
