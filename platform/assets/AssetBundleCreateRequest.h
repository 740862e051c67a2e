#pragma once
// Asynchronous load of a bundle file: reads a slice of the file per frame, then opens it.
#include <cstddef>
#include <fstream>
#include <memory>
#include <string>

#include "platform/assets/AssetOperation.h"

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest final : public AssetOperation {
 public:
  static std::shared_ptr<AssetBundleCreateRequest> Start(std::string path, std::size_t sliceBytes);

  const std::string& path() const { return mPath; }
  // The bundle once done; null when the load failed (logged).
  const std::shared_ptr<AssetBundle>& assetBundle() const { return mBundle; }

 private:
  AssetBundleCreateRequest(std::string path, std::size_t sliceBytes);
  bool Advance() override;
  bool Finish();

  std::string mPath;
  std::size_t mSliceBytes;
  std::ifstream mFile;
  std::string mData;
  std::size_t mSize = 0;
  bool mOpened = false;
  std::shared_ptr<AssetBundle> mBundle;
};

}  // namespace engine
