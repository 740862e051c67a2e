#pragma once
// A pool of copies of one template instance, kept inactive under a root object named
// poolName + "Pool".
#include <string>
#include <vector>

#include "core/resources/PoolInflationType.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace vh {

class ObjectPool {
 public:
  static constexpr const char* kRootSuffix = "Pool";

  // Takes the template instance and fills itself with max(initialCount, 1) copies of it.
  ObjectPool(std::string poolName, engine::GameObject* prototype, engine::GameObject* parent, int initialCount,
             PoolInflationType type);

  const std::string& poolName() const { return mPoolName; }
  // The next free instance (activated when asked), growing first when fewer than two are free.
  engine::GameObject* NextAvailableObject(bool autoActive);
  // Takes an instance back; one of another pool is logged and left alone.
  void ReturnObjectToPool(engine::GameObject* go);
  // Destroys the free instances and the root; instances in use stay with their users.
  void Destroy();

 private:
  void Grow();
  void AddCopy();

  std::string mPoolName;
  PoolInflationType mType;
  engine::Ref<engine::GameObject> mRoot;
  engine::Ref<engine::GameObject> mPrototype;
  std::vector<engine::Ref<engine::GameObject>> mAvailable;
  int mTotal = 0;  // copies made, free and in use
};

}  // namespace vh
