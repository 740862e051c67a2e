/*
 * Loads a bundle file in slices: Advance opens the file on its first call, appends one slice to
 * mData per call, and hands the full buffer to AssetBundle::LoadFromMemory. A true return ends the
 * work whether it succeeded or not; after a failure mBundle stays null.
 */
#include "platform/assets/AssetBundleCreateRequest.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/AssetBundle.h"
#include "platform/log/Debug.h"

namespace engine {

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Start(std::string path, std::size_t sliceBytes) {
  std::shared_ptr<AssetBundleCreateRequest> request(new AssetBundleCreateRequest(std::move(path), sliceBytes));
  request->Begin();
  return request;
}

// A slice is at least one byte, since slices of 0 would never reach the end.
AssetBundleCreateRequest::AssetBundleCreateRequest(std::string path, std::size_t sliceBytes)
    : mPath(std::move(path)), mSliceBytes(std::max<std::size_t>(sliceBytes, 1)) {}

bool AssetBundleCreateRequest::Advance() {
  if (!mOpened) {
    mOpened = true;
    std::error_code error;
    auto size = std::filesystem::file_size(mPath, error);
    mFile.open(mPath, std::ios::binary);
    if (error || !mFile) {
      Debug::LogError("AssetBundle file cannot be read: " + mPath);
      return true;
    }
    mSize = static_cast<std::size_t>(size);
    mData.reserve(mSize);
  }
  // The last slice is cut to what remains: 10 bytes in slices of 4 are read as 4, 4 and 2. An
  // empty file reads 0 bytes and still goes on to LoadFromMemory.
  std::size_t want = std::min(mSliceBytes, mSize - mData.size());
  std::size_t at = mData.size();
  mData.resize(at + want);
  mFile.read(mData.data() + at, static_cast<std::streamsize>(want));
  if (static_cast<std::size_t>(mFile.gcount()) != want) {
    Debug::LogError("AssetBundle file cannot be read: " + mPath);
    return true;
  }
  SetProgress(mSize == 0 ? 1.0f : static_cast<float>(mData.size()) / static_cast<float>(mSize));
  if (mData.size() < mSize) return false;
  mFile.close();
  mBundle = AssetBundle::LoadFromMemory(std::filesystem::path(mPath).filename().string(), std::move(mData));
  return true;
}

}  // namespace engine
