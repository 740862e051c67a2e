/*
 * Awake records the particle sizes in one flat list and Start writes them back multiplied. The
 * list holds no keys, so both walks must meet the same systems and renderers in the same order.
 */
#include "scene/motion/ScaleParticles.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace vh {

void ScaleParticles::Awake() {
  for (const engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    initialSizes.push_back(system->startSize);
    if (const auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>()) {
      initialSizes.push_back(renderer->lengthScale);
      initialSizes.push_back(renderer->velocityScale);
    }
  }
}

void ScaleParticles::Start() {
  transform()->SetLocalScale({ScaleSize, ScaleSize, ScaleSize});
  // With ScaleSize 2 the factor is √12, about 3.46, and a start size of 0.5 becomes about 1.73.
  const float factor = transform()->localScale().magnitude();
  std::size_t next = 0;
  auto scaled = [&](float& value) {
    // Values past the end of the list are left as they are.
    if (next < initialSizes.size()) value = initialSizes[next++] * factor;
  };
  for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
    scaled(system->startSize);
    if (auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>()) {
      scaled(renderer->lengthScale);
      scaled(renderer->velocityScale);
    }
  }
}

}  // namespace vh
