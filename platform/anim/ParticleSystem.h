#pragma once
// A particle effect as the game sets it; drawing and simulation are the renderer's business.
#include "platform/object/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float startSize = 1.0f;
};

}  // namespace engine
