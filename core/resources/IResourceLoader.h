#pragma once
// The bundle loader contract. Assets are handed out as the engine's asset objects; the typed
// forms live on ResourceManager.
#include <memory>
#include <string>
#include <vector>

#include "core/async/ProgressCallback.h"
#include "platform/assets/Asset.h"

namespace vh {

using AssetPtr = std::shared_ptr<engine::Asset>;

class IResourceLoader {
 public:
  virtual ~IResourceLoader() = default;
  virtual bool HasAssetBundle(const std::string& groupName) = 0;
  virtual bool AsssetBundleLoaded(const std::string& groupName) const = 0;
  virtual bool LoadAssetBundle(const std::string& groupName) = 0;
  virtual void LoadAssetBundleAsync(const std::string& groupName, ProgressCallbackPtr<std::string> cb) = 0;
  virtual std::vector<std::string> GetAllAssetNames(const std::string& groupName) const = 0;
  // An asset of the type (text also finds bytes), or null.
  virtual AssetPtr CreateResource(const std::string& resName, const std::string& groupName, engine::AssetType type) = 0;
  // The text (or bytes) asset's content written over into, whose capacity is kept; no asset is
  // made or cached. False when CreateResource would give null.
  virtual bool ReadText(const std::string& resName, const std::string& groupName, std::string& into) = 0;
  // False when the request could not start; the error handlers have been told then.
  virtual bool CreateResourceAsync(const std::string& resName, const std::string& groupName, engine::AssetType type,
                                   ProgressCallbackPtr<AssetPtr> cb) = 0;
  virtual void ReleaseAssetBundle(const std::string& groupName) = 0;
};

}  // namespace vh
