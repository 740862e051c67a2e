/*
 * Lends a found effect from the scene's pool, switched on, and takes it back switched off.
 */
#include "modes/timed/FoundEffectSteps.h"

#include "scene/root/Scene.h"

namespace vh {

engine::GameObject* TakeFoundEffect(Scene* scene) {
  engine::GameObject* effect = scene ? scene->KeyEffectObjectCache().Get().get() : nullptr;
  if (effect) effect->SetActive(true);
  return effect;
}

void ReturnFoundEffect(Scene* scene, engine::GameObject* effect) {
  // Without a scene there is no pool to return to, so the effect is left untouched.
  if (!scene || !effect) return;
  effect->SetActive(false);
  if (scene->KeyEffectCacheNode) effect->transform()->SetParent(scene->KeyEffectCacheNode->transform(), true);
  scene->KeyEffectObjectCache().Return(effect);
}

}  // namespace vh
