#pragma once
// Reference counts of bundle groups that several owners share (the UI groups of windows): the
// first load loads, the last release unloads. A later owner of a group whose load still runs
// hears the real outcome of that load; a failed group is loaded afresh by its next owner.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/async/ProgressCallback.h"

namespace vh {

class ResourceManager;

class AssetBundleLoadHelper {
 public:
  explicit AssetBundleLoadHelper(ResourceManager* manager) : mManager(manager) {}

  // True unless the group name is refused.
  bool LoadAssetBundle(const std::string& groupName);
  void LoadAssetBundleAsync(const std::string& groupName, ProgressCallbackPtr<std::string> cb);
  void ReleaseAssetBundle(const std::string& groupName);

 private:
  enum class LoadState { Loading, Loaded, Failed };
  struct GroupCount {
    int count = 0;  // 0 only while a load runs whose owners all released
    LoadState state = LoadState::Loading;
    std::string groupName;  // as the first owner spelled it
    std::vector<ProgressCallbackPtr<std::string>> waiting;
  };

  void StartLoad(const std::string& groupKey, GroupCount& group);
  void OnLoadEnded(const std::string& groupKey, const AsyncError& error);

  ResourceManager* mManager;
  std::unordered_map<std::string, GroupCount> mAssetBundleCountMap;
};

}  // namespace vh
