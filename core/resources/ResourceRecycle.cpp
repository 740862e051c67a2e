/*
 * Keeps named pools of template instances behind one shared component. InitPool makes a prototype
 * with CreateUI and hands it to a new ObjectPool; GetObjectFromPool draws from the pool of that
 * name, and the return methods find that pool again through the PoolMarker on the instance.
 * mPoolDict owns the pools, and DeletePool takes them out.
 */
#include "core/resources/ResourceRecycle.h"

#include "core/resources/PoolMarker.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"

namespace vh {

namespace {

constexpr float kFarAway = 9999999.0f;

}  // namespace

engine::Ref<ResourceRecycle>& ResourceRecycle::InstanceSlot() {
  static engine::Ref<ResourceRecycle> instance;
  return instance;
}

ResourceRecycle* ResourceRecycle::Instance() {
  engine::Ref<ResourceRecycle>& slot = InstanceSlot();
  if (!slot) {
    engine::GameObject* go = engine::GameObject::Create(kObjectName);
    slot.Reset(go->AddComponent<ResourceRecycle>());
    go->transform()->SetLocalPosition({kFarAway, kFarAway, kFarAway});
    engine::DontDestroyOnLoad(go);
  }
  return slot.get();
}

// Null when there is no resource manager, the template is not found, or instantiation fails; only
// the last is logged here.
engine::GameObject* ResourceRecycle::CreateUI(const std::string& uiName, const std::string& GroupName) {
  ResourceManager* manager = ResourceManager::GetSingleton();
  std::shared_ptr<engine::TemplateAsset> asset =
      manager ? manager->CreateResource<engine::TemplateAsset>(uiName, GroupName) : nullptr;
  if (!asset) return nullptr;
  engine::GameObject* go = engine::Instantiate(asset->get());
  if (!go) {
    engine::Debug::LogError("ResourceRecycle: " + uiName + " was not made from its template");
    return nullptr;
  }
  go->transform()->SetLocalPosition({0, 0, 0});
  go->transform()->SetLocalRotation(engine::Quaternion::identity());
  return go;
}

void ResourceRecycle::InitPool(const std::string& poolName, int size, PoolInflationType type,
                               const std::string& GroupName) {
  // An existing pool stays as it is: a second call with another size, type or group changes
  // nothing.
  if (mPoolDict.contains(poolName)) return;
  engine::GameObject* prototype = CreateUI(poolName, GroupName);
  if (!prototype) {
    engine::Debug::LogError("[ResourceManager] Invalide prefab name for pooling :" + poolName);
    return;
  }
  mPoolDict[poolName] = std::make_unique<ObjectPool>(poolName, prototype, gameObject(), size, type);
}

engine::GameObject* ResourceRecycle::GetObjectFromPool(const std::string& poolName, bool autoActive, int autoCreate) {
  // Creates a missing pool only when autoCreate is positive, and uses that number as its initial
  // size.
  if (!mPoolDict.contains(poolName) && autoCreate > 0) InitPool(poolName, autoCreate, PoolInflationType::INCREMENT, "");
  // Looked up afresh, because InitPool adds no entry when the template cannot be made.
  auto found = mPoolDict.find(poolName);
  if (found == mPoolDict.end()) return nullptr;
  return found->second->NextAvailableObject(autoActive);
}

void ResourceRecycle::ReturnObjectToPool(engine::GameObject* go) {
  if (!go) return;
  // The marker names the owning pool, so callers need not remember it; an object without one is
  // ignored.
  auto* marker = go->GetComponent<PoolMarker>();
  if (!marker) return;
  auto found = mPoolDict.find(marker->poolName);
  if (found == mPoolDict.end()) return;
  found->second->ReturnObjectToPool(go);
}

void ResourceRecycle::ReturnTransformToPool(engine::Transform* t) {
  if (!t) return;
  ReturnObjectToPool(t->gameObject());
}

void ResourceRecycle::DeletePool(const std::string& poolname) {
  auto found = mPoolDict.find(poolname);
  if (found == mPoolDict.end()) return;
  // Must come before the erase, which destroys the ObjectPool itself. Instances still in use keep
  // their marker, and returning one later does nothing unless a pool of that name exists again.
  found->second->Destroy();
  mPoolDict.erase(found);
}

}  // namespace vh
