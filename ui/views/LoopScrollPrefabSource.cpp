/*
 * Sets up the named pool on the first request, then takes cells from it and gives them back
 * through the recycler.
 */
#include "ui/views/LoopScrollPrefabSource.h"

#include "core/resources/ResourceRecycle.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "ui/views/ILoopScrollCellBase.h"

namespace vh {

engine::GameObject* LoopScrollPrefabSource::GetObject(int) {
  ResourceRecycle* recycle = ResourceRecycle::Instance();
  // The names and size are read only now, so they must be set before the first request.
  if (!mInited) {
    recycle->InitPool(prefabName, poolSize, PoolInflationType::INCREMENT, groupName);
    mInited = true;
  }
  return recycle->GetObjectFromPool(prefabName, true, 0);
}

bool LoopScrollPrefabSource::ReturnObject(engine::Transform* item) {
  if (!item) return false;
  // Cells must be reset while still held, before the pool can hand them out again.
  for (ILoopScrollCellBase* cell : item->gameObject()->GetComponents<ILoopScrollCellBase>()) cell->ScrollCellReturn();
  ResourceRecycle::Instance()->ReturnTransformToPool(item);
  return true;
}

}  // namespace vh
