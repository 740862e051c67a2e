/*
 * Creates a radar marker at an actor's position. The shorter overload only finds the parent, the
 * scene's selected-actors node, and passes a null parent when there is none.
 */
#include "scene/effects/RadarEffect.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/effects/GlobalSceneEffect.h"
#include "scene/root/Scene.h"

namespace vh {

RadarEffect* RadarEffect::Show(Actor* actor, Scene* scene, float scale) {
  engine::GameObject* node = scene ? scene->SelectedActorsNode.get() : nullptr;
  return Show(actor, scene, node ? node->transform() : nullptr, scale);
}

RadarEffect* RadarEffect::Show(Actor* actor, Scene* scene, engine::Transform* parent, float scale) {
  engine::GameObject* object = GlobalSceneEffect::Create(kTemplateName);
  RadarEffect* marker = object ? object->GetComponent<RadarEffect>() : nullptr;
  if (!marker) {
    if (object) engine::Destroy(object);
    return nullptr;
  }
  // Without an actor the copy keeps the position it was created with.
  GlobalSceneEffect::Place(object, parent, {1, 1, 1}, actor ? actor->transform()->position() : object->transform()->position());
  marker->mScene = scene;
  // Has to follow Place, which sets the local scale to 1 and would undo it. Unlike EffectManager's
  // effects, z is scaled too.
  object->transform()->SetLocalScale({scale, scale, scale});
  return marker;
}

}  // namespace vh
