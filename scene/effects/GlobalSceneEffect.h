#pragma once
// Copies of object templates of the global scene bundle, placed the way every scene effect is.
#include <string>

#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace vh {

class GlobalSceneEffect {
 public:
  GlobalSceneEffect() = delete;

  // A copy of the template, or null (logged by the resource layer) when there is none.
  static engine::GameObject* Create(const std::string& name);
  // Parented under parent keeping its world position, local rotation identity, the local scale,
  // then moved to the world position.
  static void Place(engine::GameObject* effect, engine::Transform* parent, engine::Vector3 localScale, engine::Vector3 worldPosition);
};

}  // namespace vh
