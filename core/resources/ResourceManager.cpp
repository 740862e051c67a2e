/*
 * Forwards bundle, asset and text requests to the loader that Initial installs. Loader is the one
 * gate to it: before Initial it logs an error and gives null, and the callers then answer with
 * false, an empty list or, for the asynchronous load, an error through the callback.
 */
#include "core/resources/ResourceManager.h"

#include "core/resources/AssetBundleLoader.h"
#include "platform/log/Debug.h"

namespace vh {

// The helper receives this while construction is still running and no loader exists yet, so its
// constructor must not start a load.
ResourceManager::ResourceManager() : mAssetBundleLoadHelper(std::make_unique<vh::AssetBundleLoadHelper>(this)) {}

ResourceManager::~ResourceManager() = default;

// Calling it again builds another loader and destroys the former one.
void ResourceManager::Initial() { mResourceLoader = std::make_unique<AssetBundleLoader>(this); }

IResourceLoader* ResourceManager::Loader() const {
  if (!mResourceLoader) engine::Debug::LogError(kNoLoader);
  return mResourceLoader.get();
}

bool ResourceManager::HasAssetBundle(const std::string& groupName) {
  IResourceLoader* loader = Loader();
  return loader && loader->HasAssetBundle(groupName);
}

bool ResourceManager::AsssetBundleLoaded(const std::string& groupName) const {
  IResourceLoader* loader = Loader();
  return loader && loader->AsssetBundleLoaded(groupName);
}

bool ResourceManager::LoadAssetBundle(const std::string& groupName) {
  IResourceLoader* loader = Loader();
  return loader && loader->LoadAssetBundle(groupName);
}

void ResourceManager::LoadAssetBundleAsync(const std::string& groupName, ProgressCallbackPtr<std::string> cb) {
  IResourceLoader* loader = Loader();
  if (!loader) {
    // Raised before this method returns, so the caller's error handler runs inside the call.
    cb->TouchError(MakeAsyncError(kNoLoader));
    return;
  }
  loader->LoadAssetBundleAsync(groupName, std::move(cb));
}

std::vector<std::string> ResourceManager::GetAllAssetNames(const std::string& groupName) const {
  IResourceLoader* loader = Loader();
  return loader ? loader->GetAllAssetNames(groupName) : std::vector<std::string>{};
}

bool ResourceManager::ReadText(const std::string& resName, const std::string& groupName, std::string& into) {
  IResourceLoader* loader = Loader();
  return loader && loader->ReadText(resName, groupName, into);
}

void ResourceManager::ReleaseAssetBundle(const std::string& groupName) {
  if (IResourceLoader* loader = Loader()) loader->ReleaseAssetBundle(groupName);
}

}  // namespace vh
