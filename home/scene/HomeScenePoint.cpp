/*
 * Looks the scene root camera up on each call and keeps nothing; without a manager or camera,
 * (320, 200) comes back as (320, 200, 0).
 */
#include "home/scene/HomeScenePoint.h"

#include "platform/ui/Camera.h"
#include "scene/catalogue/SceneManager.h"

namespace vh {

engine::Vector3 HomeScenePoint(engine::Vector2 screenPosition) {
  const SceneManager* scenes = SceneManager::GetSingleton();
  if (const engine::Camera* camera = scenes ? scenes->SceneRootCamera() : nullptr)
    return camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0f});
  return {screenPosition.x, screenPosition.y, 0.0f};
}

}  // namespace vh
