#pragma once
// Spawns named effects of the global scene bundle ("FoundMark", "NewbieFiger", emoji effects).
#include <string>

#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace vh {

class EffectManager {
 public:
  EffectManager() = delete;

  // The last effect name asked for.
  static std::string EffectName;

  // Flat on z: the local scale is (scale, scale, 0). Null without the template.
  static engine::GameObject* Show(const std::string& name, engine::Vector3 worldPosition, float scale, engine::Transform* parent);
  static engine::GameObject* Show(const std::string& name, engine::Vector3 worldPosition, engine::Transform* parent) {
    return Show(name, worldPosition, 1.0f, parent);
  }
};

}  // namespace vh
