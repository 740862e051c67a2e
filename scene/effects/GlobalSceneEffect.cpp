/*
 * Copies templates of the global scene group and gives the copies their place. Create can return
 * null, and Place uses its effect unchecked, so callers test between the two.
 */
#include "scene/effects/GlobalSceneEffect.h"

#include "core/resources/ResourceManager.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/math/Quaternion.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "scene/root/Scene.h"

namespace vh {

engine::GameObject* GlobalSceneEffect::Create(const std::string& name) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  // Without a resource manager the result is null, the same as for a missing template.
  auto asset = resources ? resources->CreateResource<engine::TemplateAsset>(name, Scene::kGlobalSceneGroup) : nullptr;
  return asset ? engine::Instantiate(asset->get(), nullptr) : nullptr;
}

void GlobalSceneEffect::Place(engine::GameObject* effect, engine::Transform* parent, engine::Vector3 localScale,
                              engine::Vector3 worldPosition) {
  engine::Transform* t = effect->transform();
  t->SetParent(parent, true);
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(localScale);
  // Set last and in world space, so the parent's own offset doesn't shift the effect.
  t->SetPosition(worldPosition);
}

}  // namespace vh
