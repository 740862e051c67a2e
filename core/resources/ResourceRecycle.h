#pragma once
// Pools of instances of list-cell templates, by template name and bundle group; one instance
// of this component lives from first use to the end of the application.
#include <memory>
#include <string>
#include <unordered_map>

#include "core/resources/ObjectPool.h"
#include "core/resources/PoolInflationType.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace vh {

class ResourceRecycle : public engine::Component {
 public:
  static constexpr const char* kObjectName = "ResourceRecycle";

  // Made on first use, far off screen and kept across scene changes.
  static ResourceRecycle* Instance();

  void InitPool(const std::string& poolName, int size, PoolInflationType type, const std::string& GroupName);
  engine::GameObject* GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate);
  void ReturnObjectToPool(engine::GameObject* go);
  void ReturnTransformToPool(engine::Transform* t);
  void DeletePool(const std::string& poolname);
  // A new instance of the named template of the group, at the origin, unrotated.
  engine::GameObject* CreateUI(const std::string& uiName, const std::string& GroupName);

 private:
  static engine::Ref<ResourceRecycle>& InstanceSlot();

  std::unordered_map<std::string, std::unique_ptr<ObjectPool>> mPoolDict;
};

}  // namespace vh
