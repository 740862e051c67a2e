/*
 * Counts the owners of each bundle group and asks the manager to load or release it only when the
 * count or state calls for that. Entries are found by the key from BundleGroupKey, so spellings
 * that give the same key share one count. Asynchronous callers queue in the entry until
 * OnLoadEnded settles its state and answers them all. Each accepted load needs one matching
 * release, even when the load failed.
 */
#include "core/resources/AssetBundleLoadHelper.h"

#include "core/resources/BundleGroup.h"
#include "core/resources/NextFrameReport.h"
#include "core/resources/ResourceManager.h"

namespace vh {

bool AssetBundleLoadHelper::LoadAssetBundle(const std::string& groupName) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) return false;
  auto found = mAssetBundleCountMap.find(*key);
  if (found == mAssetBundleCountMap.end()) {
    GroupCount& group = mAssetBundleCountMap[*key];
    group.groupName = groupName;
    group.count = 1;
    mManager->LoadAssetBundle(groupName);
    // Success is read from the manager's own record of loaded groups, so a group it already held
    // counts as loaded too.
    group.state = mManager->AsssetBundleLoaded(groupName) ? LoadState::Loaded : LoadState::Failed;
    return true;
  }
  GroupCount& group = found->second;
  ++group.count;
  // A group still loading is only counted here, so true does not promise that it is ready.
  if (group.state == LoadState::Failed) {
    mManager->LoadAssetBundle(groupName);
    if (mManager->AsssetBundleLoaded(groupName)) group.state = LoadState::Loaded;
  }
  return true;
}

void AssetBundleLoadHelper::LoadAssetBundleAsync(const std::string& groupName, ProgressCallbackPtr<std::string> cb) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) {
    cb->TouchError(MakeAsyncError(kRefusedGroupName + groupName));
    return;
  }
  auto found = mAssetBundleCountMap.find(*key);
  if (found == mAssetBundleCountMap.end()) {
    GroupCount& group = mAssetBundleCountMap[*key];
    group.groupName = groupName;
    group.count = 1;
    // Queued before the load starts, so an outcome reported inside that call still reaches this
    // caller.
    group.waiting.push_back(std::move(cb));
    StartLoad(*key, group);
    return;
  }
  GroupCount& group = found->second;
  ++group.count;
  switch (group.state) {
    case LoadState::Loaded:
      ReportFinishNextFrame<std::string>(mManager, std::move(cb), groupName, groupName);
      break;
    case LoadState::Loading:
      group.waiting.push_back(std::move(cb));
      break;
    case LoadState::Failed:
      group.waiting.push_back(std::move(cb));
      // Earlier owners keep their counts: with one owner of a failed group, this retry runs with a
      // count of 2.
      StartLoad(*key, group);
      break;
  }
}

void AssetBundleLoadHelper::StartLoad(const std::string& groupKey, GroupCount& group) {
  group.state = LoadState::Loading;
  auto relay = std::make_shared<ProgressCallback<std::string>>();
  // The relay captures the key and looks the entry up again each time, since the entry may have
  // been erased meanwhile.
  relay->OnProgress.Add([this, groupKey](float progress, const std::any&) {
    auto found = mAssetBundleCountMap.find(groupKey);
    if (found == mAssetBundleCountMap.end()) return;
    for (const auto& cb : found->second.waiting) cb->TouchProgress(progress);
  });
  relay->OnFinish.Add([this, groupKey](const std::string&, const std::any&) { OnLoadEnded(groupKey, nullptr); });
  relay->OnError.Add([this, groupKey](const AsyncError& error, const std::any&) {
    OnLoadEnded(groupKey, error ? error : MakeAsyncError(groupKey));
  });
  mManager->LoadAssetBundleAsync(group.groupName, relay);
}

void AssetBundleLoadHelper::OnLoadEnded(const std::string& groupKey, const AsyncError& error) {
  auto found = mAssetBundleCountMap.find(groupKey);
  if (found == mAssetBundleCountMap.end()) return;
  GroupCount& group = found->second;
  const std::string groupName = group.groupName;
  // The list is taken out before anyone is told, so a callback that loads or releases this group
  // cannot disturb the loop below.
  std::vector<ProgressCallbackPtr<std::string>> waiting = std::move(group.waiting);
  group.waiting.clear();
  group.state = error ? LoadState::Failed : LoadState::Loaded;
  // An owner that came back during the load has raised the count from 0 to 1 again, and the group
  // is then kept.
  if (group.count == 0) {
    // Every owner let go while it loaded.
    mAssetBundleCountMap.erase(found);
    if (!error) mManager->ReleaseAssetBundle(groupName);
  }
  for (const auto& cb : waiting) {
    if (error) cb->TouchError(error);
    else cb->TouchFinish(groupName);
  }
}

void AssetBundleLoadHelper::ReleaseAssetBundle(const std::string& groupName) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) return;
  auto found = mAssetBundleCountMap.find(*key);
  if (found == mAssetBundleCountMap.end() || found->second.count == 0) return;
  GroupCount& group = found->second;
  if (group.count > 1) {
    --group.count;
    return;
  }
  switch (group.state) {
    case LoadState::Loading:
      // The entry stays, so that OnLoadEnded can find it and unload the group.
      group.count = 0;  // released when the load ends
      break;
    case LoadState::Loaded:
      mAssetBundleCountMap.erase(found);
      mManager->ReleaseAssetBundle(groupName);
      break;
    case LoadState::Failed:
      // There is no bundle to give back after a failure, so only the entry goes.
      mAssetBundleCountMap.erase(found);
      break;
  }
}

}  // namespace vh
