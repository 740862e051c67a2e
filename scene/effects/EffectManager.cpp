/*
 * Copies a named template and places it in the world, returning null before any placement when no
 * copy was made.
 */
#include "scene/effects/EffectManager.h"

#include "scene/effects/GlobalSceneEffect.h"

namespace vh {

std::string EffectManager::EffectName;

engine::GameObject* EffectManager::Show(const std::string& name, engine::Vector3 worldPosition, float scale, engine::Transform* parent) {
  // Stored before the copy is tried, so a failed request is remembered too.
  EffectName = name;
  engine::GameObject* effect = GlobalSceneEffect::Create(name);
  if (!effect) return effect;
  GlobalSceneEffect::Place(effect, parent, {scale, scale, 0.0f}, worldPosition);
  return effect;
}

}  // namespace vh
