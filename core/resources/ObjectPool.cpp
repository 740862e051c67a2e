/*
 * Keeps inactive copies of one prototype under a root object and hands them out from the back of a
 * list. The PoolMarker on each copy names its pool and tells whether it waits or is in use, which
 * decides what a return or Destroy does with it.
 */
#include "core/resources/ObjectPool.h"

#include <algorithm>

#include "core/resources/PoolMarker.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"

namespace vh {

ObjectPool::ObjectPool(std::string poolName, engine::GameObject* prototype, engine::GameObject* parent,
                       int initialCount, PoolInflationType type)
    : mPoolName(std::move(poolName)), mType(type) {
  engine::GameObject* root = engine::GameObject::Create(mPoolName + kRootSuffix, parent);
  mRoot.Reset(root);
  prototype->SetActive(false);
  prototype->SetParent(root);
  mPrototype.Reset(prototype);
  // At least one copy is made, even for an initialCount of 0 or less.
  for (int i = 0; i < std::max(initialCount, 1); ++i) AddCopy();
}

void ObjectPool::AddCopy() {
  if (!mPrototype || !mRoot) return;
  engine::GameObject* copy = engine::Instantiate(*mPrototype, mRoot.get());
  if (!copy) {
    engine::Debug::LogError("ObjectPool " + mPoolName + ": the prototype was not copied");
    return;
  }
  auto* marker = copy->AddComponent<PoolMarker>();
  marker->poolName = mPoolName;
  marker->isPooled = true;
  mAvailable.emplace_back(copy);
  ++mTotal;
}

void ObjectPool::Grow() {
  // mTotal counts the copies made so far, in use or waiting, so DOUBLE takes 4 to 8.
  const int copies = mType == PoolInflationType::DOUBLE ? std::max(mTotal, 1) : 1;
  for (int i = 0; i < copies; ++i) AddCopy();
}

engine::GameObject* ObjectPool::NextAvailableObject(bool autoActive) {
  // Instances destroyed while they waited are gone from the pool.
  std::erase_if(mAvailable, [](const engine::Ref<engine::GameObject>& go) { return !go || go->isDestroyQueued(); });
  // Growth starts while one copy still waits: with DOUBLE, 4 in total and 1 waiting become 8 and
  // 5. The list is empty after this only if no copy could be made.
  if (mAvailable.size() < 2) Grow();
  if (mAvailable.empty()) return nullptr;
  engine::GameObject* go = mAvailable.back().get();
  mAvailable.pop_back();
  go->GetComponent<PoolMarker>()->isPooled = false;
  if (autoActive) go->SetActive(true);
  return go;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* go) {
  auto* marker = go->GetComponent<PoolMarker>();
  if (!marker) return;
  if (marker->poolName != mPoolName) {
    engine::Debug::LogError("Trying to add object to incorrect pool " + marker->poolName + " " + mPoolName);
    return;
  }
  // A second return would hand the same instance out twice.
  if (marker->isPooled || !mRoot) return;
  marker->isPooled = true;
  go->SetActive(false);
  go->SetParent(mRoot.get());
  mAvailable.emplace_back(go);
}

void ObjectPool::Destroy() {
  if (!mRoot) return;
  // Instances in use that still sit under the root must outlive it.
  std::vector<engine::GameObject*> inUse;
  // Collected first, because SetParent changes the list of children being walked.
  for (const auto& child : mRoot->children()) {
    auto* marker = child->GetComponent<PoolMarker>();
    if (marker && !marker->isPooled) inUse.push_back(child.get());
  }
  for (engine::GameObject* go : inUse) go->SetParent(mRoot->parent());
  engine::Destroy(mRoot.get());
  mAvailable.clear();
  // Without a root, AddCopy and ReturnObjectToPool add nothing to the pool from here on.
  mRoot.Reset();
  mPrototype.Reset();
}

}  // namespace vh
