#pragma once
// The item source of the great-wall list: a pool of cell objects that the scene template
// supplies.
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/views/ILoopItemSource.h"

namespace vh {

class GreatWallPrefabSource : public ILoopItemSource {
 public:
  std::string prefabName;
  int poolSize = 5;
  std::vector<engine::Ref<engine::GameObject>> pool;

  // Takes the last object of the pool, so one object is never shown as two cells.
  engine::GameObject* GetObject(int index) override;
  // False when the item is the one given back last and is already in the pool.
  bool ReturnObject(engine::Transform* item) override;

 private:
  bool mInited = false;
  engine::Ref<engine::GameObject> mLastGo;
};

}  // namespace vh
