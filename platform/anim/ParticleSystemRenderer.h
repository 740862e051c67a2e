#pragma once
// How a particle system's particles are stretched when drawn.
#include "platform/object/Component.h"

namespace engine {

class ParticleSystemRenderer : public Component {
 public:
  float lengthScale = 2.0f;
  float velocityScale = 0.0f;
};

}  // namespace engine
