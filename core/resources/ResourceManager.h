#pragma once
// The game's entry to resource bundles: every operation forwards to the installed loader.
// Groups that several owners share go through AssetBundleLoadHelper instead.
#include <memory>
#include <string>
#include <vector>

#include "core/async/ProgressCallback.h"
#include "core/resources/AssetBundleLoadHelper.h"
#include "core/resources/IResourceLoader.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"

namespace vh {

class ResourceManager : public Singleton<ResourceManager>, public IManagerBase {
 public:
  ResourceManager();
  ~ResourceManager() override;

  // Installs a new AssetBundleLoader.
  void Initial() override;
  // Loaded groups stay loaded until the application ends.
  void Release() override {}

  bool HasAssetBundle(const std::string& groupName);
  bool AsssetBundleLoaded(const std::string& groupName) const;
  bool LoadAssetBundle(const std::string& groupName);
  void LoadAssetBundleAsync(const std::string& groupName, ProgressCallbackPtr<std::string> cb);
  std::vector<std::string> GetAllAssetNames(const std::string& groupName) const;
  void ReleaseAssetBundle(const std::string& groupName);

  // T is an asset class (TextAsset, TemplateAsset, SpriteAsset, ...).
  template <class T>
  std::shared_ptr<T> CreateResource(const std::string& resName, const std::string& groupName) {
    IResourceLoader* loader = Loader();
    return loader ? std::static_pointer_cast<T>(loader->CreateResource(resName, groupName, T::kType)) : nullptr;
  }

  // A text asset's content written over into (its capacity kept, so one buffer serves a run of
  // reads), for a reader that needs it only while it parses; nothing is cached. False as
  // CreateResource<TextAsset> gives null.
  bool ReadText(const std::string& resName, const std::string& groupName, std::string& into);

  template <class T>
  bool CreateResourceAsync(const std::string& resName, const std::string& groupName,
                           ProgressCallbackPtr<std::shared_ptr<T>> cb) {
    IResourceLoader* loader = Loader();
    if (!loader) {
      cb->TouchError(MakeAsyncError(kNoLoader));
      return false;
    }
    // The loader answers assets of the asked type only, so the cast holds.
    auto relay = std::make_shared<ProgressCallback<AssetPtr>>();
    relay->OnProgress.Add([cb](float progress, const std::any&) { cb->TouchProgress(progress); });
    relay->OnFinish.Add([cb](const AssetPtr& asset, const std::any&) { cb->TouchFinish(std::static_pointer_cast<T>(asset)); });
    relay->OnError.Add([cb](const AsyncError& error, const std::any&) { cb->TouchError(error); });
    return loader->CreateResourceAsync(resName, groupName, T::kType, relay);
  }

  // The reference counter of shared groups.
  vh::AssetBundleLoadHelper& AssetBundleLoadHelper() { return *mAssetBundleLoadHelper; }

 private:
  static constexpr const char* kNoLoader = "ResourceManager used before Initial.";
  // The loader, or null (logged) before Initial.
  IResourceLoader* Loader() const;

  std::unique_ptr<vh::AssetBundleLoadHelper> mAssetBundleLoadHelper;
  std::unique_ptr<IResourceLoader> mResourceLoader;
};

}  // namespace vh
