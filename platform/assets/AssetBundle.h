#pragma once
// A resource bundle: a zip archive holding "index.json" (asset name -> {"type", "file", metadata})
// and the asset files. A bundle's name is its file name (the bundle group, in lower case).
// Loading never throws: a damaged, truncated or unreadable bundle gives null and an error line;
// index entries naming files missing from the archive are logged and left out.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetEntry.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;
class ZipArchive;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  static constexpr std::string_view kIndexFile = "index.json";
  static constexpr std::size_t kAsyncSliceBytes = 1 << 20;

  // At once. Null (logged) when the file does not give a bundle, or a bundle of that name is
  // loaded already.
  [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  // The file is read in slices of sliceBytes, one per frame, then opened.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path,
                                                                     std::size_t sliceBytes = kAsyncSliceBytes);
  // A bundle of the given name from bytes already read.
  [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, std::string data);

  // Loaded bundles by name (case-insensitive), for the asset resolver.
  static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& name() const { return mName; }
  bool loaded() const { return mArchive != nullptr; }

  // Asset names in index order; empty once unloaded.
  std::vector<std::string> GetAllAssetNames() const;
  const std::vector<AssetEntry>& entries() const { return mEntries; }
  // Asset names are matched without regard to case.
  const AssetEntry* FindEntry(std::string_view assetName) const;
  bool Contains(std::string_view assetName) const { return FindEntry(assetName) != nullptr; }

  // The named asset if it is of the asked type (text also finds bytes entries); null (logged)
  // when missing, of another type, unreadable or the bundle is unloaded. Assets are cached:
  // asking again gives the same object.
  std::shared_ptr<Asset> LoadAsset(std::string_view assetName, AssetType type);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    return std::static_pointer_cast<T>(LoadAsset(assetName, T::kType));
  }
  // The content of the named text or bytes entry written over into (whose capacity is kept, so
  // one buffer serves a run of reads), for a reader that needs it only while it parses: no
  // asset is made or cached. False (logged) where LoadAsset gives null.
  [[nodiscard]] bool ReadText(std::string_view assetName, std::string& into);
  // Finishes on the next frame.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, AssetType type);

  // Closes the archive and drops every cached asset; assets already handed out stay valid for
  // their holders. The name is free to load again afterwards.
  void Unload();

 private:
  AssetBundle(std::string name, std::string data, std::unique_ptr<ZipArchive> archive);
  bool ReadIndex();
  // The entry of the asked type, or null (logged).
  const AssetEntry* FindEntryOfType(std::string_view assetName, AssetType type, const std::string& what) const;
  std::shared_ptr<Asset> CreateAsset(const AssetEntry& entry, std::string content) const;

  std::string mName;
  std::string mData;  // the archive's bytes, read from memory
  std::unique_ptr<ZipArchive> mArchive;
  std::vector<AssetEntry> mEntries;
  std::shared_ptr<nlohmann::ordered_json> mIndex;
  std::unordered_map<std::string, std::size_t> mEntryByKey;  // lower-case name -> entry
  std::unordered_map<std::string, std::shared_ptr<Asset>> mCache;
};

}  // namespace engine
