/*
 * Defers a bundle's LoadAsset to a single Advance step, which finishes the operation whether or
 * not an asset was found.
 */
#include "platform/assets/AssetBundleRequest.h"

#include "platform/assets/AssetBundle.h"
#include "platform/log/Debug.h"

namespace engine {

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Start(std::weak_ptr<AssetBundle> bundle,
                                                              std::string assetName, AssetType type) {
  std::shared_ptr<AssetBundleRequest> request(new AssetBundleRequest(std::move(bundle), std::move(assetName), type));
  request->Begin();
  return request;
}

AssetBundleRequest::AssetBundleRequest(std::weak_ptr<AssetBundle> bundle, std::string assetName, AssetType type)
    : mBundle(std::move(bundle)), mAssetName(std::move(assetName)), mType(type) {}

bool AssetBundleRequest::Advance() {
  // Only a weak pointer is held while waiting; locking it keeps the bundle alive during the load,
  // and an empty result leaves mAsset null.
  auto bundle = mBundle.lock();
  if (bundle) mAsset = bundle->LoadAsset(mAssetName, mType);
  else Debug::LogWarning("Asset '" + mAssetName + "': its bundle is gone");
  return true;
}

}  // namespace engine
