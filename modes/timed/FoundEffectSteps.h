#pragma once
// Steps the found effects of the timed variants share: an effect taken from the scene's pool and
// given back, and the found-out events of a find once its effect has ended.
#include "platform/object/GameObject.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class Scene;

// An idle found effect of the scene, activated; null without one.
engine::GameObject* TakeFoundEffect(Scene* scene);
// Deactivated, parked under the key-effect node and back in the pool.
void ReturnFoundEffect(Scene* scene, engine::GameObject* effect);

}  // namespace vh
