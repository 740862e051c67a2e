/*
 * Serves table text out of one asset bundle: Open loads the bundle, TableNames and ReadTable query
 * it, and Close releases it. The resource manager is looked up anew in each call, and when there
 * is none the call logs an error and does nothing or answers empty.
 */
#include "core/config/BundleTableSource.h"

#include "core/resources/ResourceManager.h"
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
  mText = std::string();
}

std::vector<std::string> BundleTableSource::TableNames() {
  ResourceManager* manager = Resources();
  return manager ? manager->GetAllAssetNames(kGroupName) : std::vector<std::string>{};
}

// The view points into mText, so the next ReadTable or Close invalidates it; parse or copy the
// text before then.
std::optional<std::string_view> BundleTableSource::ReadTable(const std::string& name) {
  ResourceManager* manager = Resources();
  if (!manager || !manager->ReadText(name, kGroupName, mText)) return std::nullopt;
  return std::string_view(mText);
}

}  // namespace vh
