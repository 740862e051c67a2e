/*
 * Lends out cell objects from the back of a vector and takes them back, deactivated, at the same
 * end, so the last one returned is reused first.
 */
#include "ui/views/GreatWallPrefabSource.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/object/Transform.h"

namespace vh {
namespace {

constexpr const char* kPoolEmpty = "GreatWallPrefabSource: pool is empty";

}  // namespace

engine::GameObject* GreatWallPrefabSource::GetObject(int) {
  if (!mInited) {
    std::erase_if(pool, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    mInited = true;
  }
  // Objects destroyed since the first call are dropped here until a live one turns up.
  while (!pool.empty()) {
    engine::GameObject* object = pool.back().get();
    pool.pop_back();
    if (object) return object;
  }
  engine::Debug::LogError(kPoolEmpty);
  return nullptr;
}

bool GreatWallPrefabSource::ReturnObject(engine::Transform* item) {
  if (!item) return false;
  engine::GameObject* object = item->gameObject();
  auto found = std::find_if(pool.begin(), pool.end(), [object](const auto& o) { return o.get() == object; });
  if (mLastGo.get() == object && found != pool.end()) return false;
  mLastGo = object;
  // Removing the old entry before appending keeps an object from being listed twice.
  if (found != pool.end()) pool.erase(found);
  pool.emplace_back(object);
  object->SetActive(false);
  return true;
}

}  // namespace vh
