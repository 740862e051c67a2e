#pragma once
// Finds a group's bundle file (a verified download first, else the shipped one), loads it at
// once or as a task on its host, and creates assets from it through a per-group cache.
// Groups are stored under their lower-cased name (BundleGroupKey).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/resources/IResourceLoader.h"
#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class AssetBundle;
}

namespace vh {

class AssetBundleLoader final : public IResourceLoader {
 public:
  static constexpr const char* StreamingListFilename = "streamingfiles.json";
  // The folder of downloaded bundles under the persistent data folder.
  static constexpr const char* kPackagesFolder = "packages/";
  // A download counts once its marker holds the digest of the file.
  static constexpr const char* kVerifiedMarkerSuffix = ".info";
  static constexpr int kDigestSkip = 200;

  // Tasks run on the host component.
  explicit AssetBundleLoader(engine::Component* host);
  ~AssetBundleLoader() override;

  bool HasAssetBundle(const std::string& groupName) override;
  bool AsssetBundleLoaded(const std::string& groupName) const override;
  bool LoadAssetBundle(const std::string& groupName) override;
  void LoadAssetBundleAsync(const std::string& groupName, ProgressCallbackPtr<std::string> cb) override;
  std::vector<std::string> GetAllAssetNames(const std::string& groupName) const override;
  AssetPtr CreateResource(const std::string& resName, const std::string& groupName, engine::AssetType type) override;
  bool ReadText(const std::string& resName, const std::string& groupName, std::string& into) override;
  bool CreateResourceAsync(const std::string& resName, const std::string& groupName, engine::AssetType type,
                           ProgressCallbackPtr<AssetPtr> cb) override;
  void ReleaseAssetBundle(const std::string& groupName) override;

 private:
  using Waiters = std::vector<ProgressCallbackPtr<std::string>>;

  std::string GetFilenameByGroup(const std::string& groupKey) const;
  void ReadStreamingFiles();
  AssetPtr GetResource(const std::string& groupKey, const std::string& resName, engine::AssetType type) const;
  void AddResource(const std::string& groupKey, const std::string& groupName, const std::string& resName,
                   const AssetPtr& asset);
  engine::Task LoadBundleTask(std::string groupKey, std::string path, std::string groupName);
  engine::Task LoadAssetTask(std::string groupKey, std::string groupName, std::string resName, engine::AssetType type,
                             std::shared_ptr<engine::AssetBundle> bundle, ProgressCallbackPtr<AssetPtr> cb);

  engine::Ref<engine::Component> mHost;
  // Lower-cased member names of the shipped list; unset until it was read.
  std::optional<std::unordered_set<std::string>> mStreamingFiles;
  std::unordered_map<std::string, std::shared_ptr<engine::AssetBundle>> mAssetGroupMap;
  std::unordered_map<std::string, std::unordered_map<std::string, AssetPtr>> mAssetCache;
  // Groups whose asynchronous load runs, with everyone waiting for it.
  std::unordered_map<std::string, Waiters> mLoading;
};

}  // namespace vh
