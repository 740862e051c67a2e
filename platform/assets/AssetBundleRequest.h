#pragma once
// Asynchronous load of one asset of a bundle; finishes on the next frame.
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetOperation.h"

namespace engine {

class AssetBundle;

class AssetBundleRequest final : public AssetOperation {
 public:
  static std::shared_ptr<AssetBundleRequest> Start(std::weak_ptr<AssetBundle> bundle, std::string assetName,
                                                   AssetType type);

  // The asset once done; null when the bundle has no such asset or was unloaded meanwhile.
  const std::shared_ptr<Asset>& asset() const { return mAsset; }
  template <class T>
  std::shared_ptr<T> Get() const {
    return mAsset && T::kType == mType ? std::static_pointer_cast<T>(mAsset) : nullptr;
  }

 private:
  AssetBundleRequest(std::weak_ptr<AssetBundle> bundle, std::string assetName, AssetType type);
  bool Advance() override;

  std::weak_ptr<AssetBundle> mBundle;
  std::string mAssetName;
  AssetType mType;
  std::shared_ptr<Asset> mAsset;
};

}  // namespace engine
