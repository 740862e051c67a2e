#include "core/config/BundleTableSource.h"

#include "core/resources/ResourceManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/log/Debug.h"

namespace vh {

namespace {

ResourceManager* Resources() {
  ResourceManager* manager = ResourceManager::GetSingleton();
  if (!manager) engine::Debug::LogError("TableManager needs the ResourceManager to start first.");
  return manager;
}

}  // namespace

void BundleTableSource::Open() {
  if (ResourceManager* manager = Resources()) manager->LoadAssetBundle(kGroupName);
}

void BundleTableSource::Close() {
  if (ResourceManager* manager = Resources()) manager->ReleaseAssetBundle(kGroupName);
}

std::vector<std::string> BundleTableSource::TableNames() {
  ResourceManager* manager = Resources();
  return manager ? manager->GetAllAssetNames(kGroupName) : std::vector<std::string>{};
}

std::optional<std::string> BundleTableSource::ReadTable(const std::string& name) {
  ResourceManager* manager = Resources();
  std::shared_ptr<engine::TextAsset> asset = manager ? manager->CreateResource<engine::TextAsset>(name, kGroupName) : nullptr;
  if (!asset) return std::nullopt;
  return asset->text();
}

}  // namespace vh
