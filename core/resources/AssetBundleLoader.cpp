/*
 * Finds bundle files on disk, loads them at once or over several frames, and serves assets out of
 * them. Group names become keys through BundleGroupKey, and the maps of loaded bundles, running
 * loads and cached assets share those keys. A bundle must be in the loaded map before assets can
 * be taken from it; assets then enter the cache by group and resource name. Releasing a group
 * drops its bundle and cached assets together. Asynchronous work runs as coroutines on the host
 * component, which must be able to run them.
 */
#include "core/resources/AssetBundleLoader.h"

#include <nlohmann/json.hpp>

#include "core/resources/BundleGroup.h"
#include "core/resources/NextFrameReport.h"
#include "core/resources/ResourceLogText.h"
#include "core/storage/MD5Utility.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleCreateRequest.h"
#include "platform/assets/AssetBundleRequest.h"
#include "platform/assets/BundleName.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"

namespace vh {

namespace fs = std::filesystem;

namespace {

// A request for Text also accepts Bytes, but a request for Bytes does not accept Text.
bool IsOfType(const engine::Asset& asset, engine::AssetType type) {
  return asset.type() == type || (type == engine::AssetType::Text && asset.type() == engine::AssetType::Bytes);
}

// The download marker holds the digest the download checked; the file must still match it.
bool IsVerifiedDownload(const std::string& path) {
  const std::string marker = path + AssetBundleLoader::kVerifiedMarkerSuffix;
  std::error_code error;
  if (!fs::is_regular_file(marker, error)) return false;
  const std::optional<std::string> text = engine::files::ReadAll(marker);
  if (!text) return false;
  // Parsing without exceptions yields a discarded value for broken text, which the object test
  // below turns into "not verified".
  const nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
  if (!record.is_object() || !record.contains("md5") || !record["md5"].is_string()) return false;
  // The digest must be computed with the same skip value as the one in the marker, or no download
  // would match.
  const std::optional<std::string> digest = MD5Utility::GetFastMD5HashFromFile(path, AssetBundleLoader::kDigestSkip);
  return digest && *digest == record["md5"].get<std::string>();
}

void TouchAll(const std::vector<ProgressCallbackPtr<std::string>>& waiters, float progress) {
  for (const auto& cb : waiters) cb->TouchProgress(progress);
}

}  // namespace

AssetBundleLoader::AssetBundleLoader(engine::Component* host) : mHost(host) {}

AssetBundleLoader::~AssetBundleLoader() = default;

// A verified download takes precedence over the shipped file of the same key. The shipped path is
// returned without checking that it exists, so a missing bundle shows up when the caller tries to
// load or stat it.
std::string AssetBundleLoader::GetFilenameByGroup(const std::string& groupKey) const {
  const std::string downloaded = (fs::path(engine::Application::persistentDataPath()) / kPackagesFolder).string() + groupKey;
  std::error_code error;
  if (fs::is_regular_file(downloaded, error)) {
    if (IsVerifiedDownload(downloaded)) {
      engine::Debug::Log("assetbundle in persistent: " + downloaded);
      return downloaded;
    }
    engine::Debug::LogWarning("assetbundle in persistent is not verified, not used: " + downloaded);
  }
  const std::string shipped = (fs::path(engine::Application::streamingAssetsPath()) / groupKey).string();
  engine::Debug::Log("assetbundle in streaming: " + shipped);
  return shipped;
}

void AssetBundleLoader::ReadStreamingFiles() {
  const fs::path path = fs::path(engine::Application::streamingAssetsPath()) / StreamingListFilename;
  const std::optional<std::string> text = engine::files::ReadAll(path);
  // The set stays unset when the list cannot be read or parsed, so the next HasAssetBundle tries
  // again. A list that is a valid but empty object does set it and is not read again.
  if (!text) return;
  const nlohmann::ordered_json list = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!list.is_object()) {
    engine::Debug::LogError(std::string(StreamingListFilename) + " is not a JSON object: " + path.string());
    return;
  }
  std::unordered_set<std::string> names;
  // Only the names in the list count, not their values; they are converted so that they can be
  // compared with group keys.
  for (const auto& [name, value] : list.items()) names.insert(engine::BundleFileName(name));
  mStreamingFiles = std::move(names);
}

bool AssetBundleLoader::HasAssetBundle(const std::string& groupName) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) return false;
  if (!mStreamingFiles) ReadStreamingFiles();
  // A listed group is reported without touching the disk; others need a verified download or a
  // shipped file.
  if (mStreamingFiles && mStreamingFiles->contains(*key)) return true;
  std::error_code error;
  return fs::is_regular_file(GetFilenameByGroup(*key), error);
}

// False while an asynchronous load still runs, because the entry is made when the bundle arrives.
bool AssetBundleLoader::AsssetBundleLoaded(const std::string& groupName) const {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  return key && mAssetGroupMap.contains(*key);
}

bool AssetBundleLoader::LoadAssetBundle(const std::string& groupName) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) return false;
  const std::string path = GetFilenameByGroup(*key);
  // False here means that nothing new was loaded, not that the group is missing;
  // AsssetBundleLoaded tells the two apart.
  if (mAssetGroupMap.contains(*key)) {
    engine::Debug::LogWarning(kAssetBundleAlreadyLoaded + groupName);
    return false;
  }
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path);
  // No entry for a failed load: the group stays unloaded and can be tried again.
  if (!bundle) {
    engine::Debug::LogError(NoBundleText(path, groupName));
    return false;
  }
  mAssetGroupMap[*key] = std::move(bundle);
  return true;
}

// Four cases are tried in order: a refused name fails at once, a loaded group finishes a frame
// later, a running load gains another waiter, and otherwise a new task starts. Only that last case
// needs a host check, as the running load already has its task.
void AssetBundleLoader::LoadAssetBundleAsync(const std::string& groupName, ProgressCallbackPtr<std::string> cb) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) {
    cb->TouchError(MakeAsyncError(kRefusedGroupName + groupName));
    return;
  }
  const std::string path = GetFilenameByGroup(*key);
  if (mAssetGroupMap.contains(*key)) {
    // The caller still hears of it, one frame later, rather than never.
    engine::Debug::LogWarning(kAssetBundleAlreadyLoaded + groupName);
    ReportFinishNextFrame<std::string>(mHost.get(), std::move(cb), groupName, groupName);
    return;
  }
  // Two requests for one group thus share a single file load, and both hear its progress and
  // outcome.
  if (auto running = mLoading.find(*key); running != mLoading.end()) {
    running->second.push_back(std::move(cb));
    return;
  }
  if (!CanHostTasks(mHost.get())) {
    engine::Debug::LogError(kNoTaskHost + groupName);
    cb->TouchError(MakeAsyncError(kNoTaskHost + groupName));
    return;
  }
  // The entry must exist before the task starts, since the task takes its waiters from it and
  // later callers join through it.
  mLoading[*key].push_back(std::move(cb));
  engine::StartCoroutine(mHost.get(), LoadBundleTask(*key, path, groupName));
}

// The strings are copies because the coroutine outlives the call that started it.
engine::Task AssetBundleLoader::LoadBundleTask(std::string groupKey, std::string path, std::string groupName) {
  std::shared_ptr<engine::AssetBundleCreateRequest> request = engine::AssetBundle::LoadFromFileAsync(path);
  while (!request->isDone()) {
    co_await engine::NextFrame{};
    // The list is looked up afresh each frame, so waiters that joined since the last one are
    // included.
    TouchAll(mLoading[groupKey], request->progress());
  }
  co_await request;

  // Waiters are moved out and the entry erased before any callback runs. A callback that asks for
  // the group again then meets either the loaded bundle or a fresh load, not a list that has
  // already been answered.
  Waiters waiters = std::move(mLoading[groupKey]);
  mLoading.erase(groupKey);
  if (const std::shared_ptr<engine::AssetBundle>& bundle = request->assetBundle()) {
    mAssetGroupMap[groupKey] = bundle;
  } else if (!mAssetGroupMap.contains(groupKey)) {
    const std::string message = NoBundleText(path, groupName);
    engine::Debug::LogError(message);
    const AsyncError error = MakeAsyncError(message);
    for (const auto& cb : waiters) cb->TouchError(error);
    co_return;
  }
  // Loaded here, or at once by another caller meanwhile: either way the group is there.
  for (const auto& cb : waiters) cb->TouchFinish(groupName);
}

// Gives an empty list for a refused name or a group that is not loaded, with no warning.
std::vector<std::string> AssetBundleLoader::GetAllAssetNames(const std::string& groupName) const {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) return {};
  auto found = mAssetGroupMap.find(*key);
  if (found == mAssetGroupMap.end() || !found->second) return {};
  return found->second->GetAllAssetNames();
}

// Looks in the cache only and returns null for an unknown group, an unknown name or an asset of
// another type. CreateResource and CreateResourceAsync take that null as a sign to ask the bundle
// itself.
AssetPtr AssetBundleLoader::GetResource(const std::string& groupKey, const std::string& resName,
                                        engine::AssetType type) const {
  auto group = mAssetCache.find(groupKey);
  if (group == mAssetCache.end()) return nullptr;
  auto entry = group->second.find(resName);
  if (entry == group->second.end() || !entry->second) return nullptr;
  if (IsOfType(*entry->second, type)) return entry->second;
  engine::Debug::LogWarning("GetResource type error. " + std::string(engine::AssetTypeName(entry->second->type())));
  return nullptr;
}

void AssetBundleLoader::AddResource(const std::string& groupKey, const std::string& groupName,
                                    const std::string& resName, const AssetPtr& asset) {
  auto& group = mAssetCache[groupKey];
  // The first asset under a name keeps its place. Two asynchronous loads of the same resource can
  // both arrive here; the second only logs the warning, and its caller still receives the asset it
  // loaded.
  if (group.contains(resName)) {
    engine::Debug::LogWarning("resource already exist. resName:" + resName + " groupName:" + groupName);
    return;
  }
  group[resName] = asset;
}

AssetPtr AssetBundleLoader::CreateResource(const std::string& resName, const std::string& groupName,
                                           engine::AssetType type) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) return nullptr;
  if (AssetPtr cached = GetResource(*key, resName, type)) return cached;
  auto found = mAssetGroupMap.find(*key);
  // Loading an asset does not load its group: the bundle has to be there already.
  if (found == mAssetGroupMap.end()) {
    engine::Debug::LogWarning(ResNotFoundText(resName, groupName));
    return nullptr;
  }
  if (!found->second || !found->second->loaded()) return nullptr;
  AssetPtr asset = found->second->LoadAsset(resName, type);
  // A failed load is not cached, so the next call asks the bundle again.
  if (asset) AddResource(*key, groupName, resName, asset);
  return asset;
}

// Takes the text from a cached asset if there is one, otherwise straight from the bundle without
// creating a cache entry. The result is false for a refused name or a group that is not loaded,
// and the output is then left as it was.
bool AssetBundleLoader::ReadText(const std::string& resName, const std::string& groupName, std::string& into) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) return false;
  if (AssetPtr cached = GetResource(*key, resName, engine::AssetType::Text)) {
    // The cast relies on GetResource letting only Text and Bytes assets through for this type.
    into = std::static_pointer_cast<engine::TextAsset>(cached)->text();
    return true;
  }
  auto found = mAssetGroupMap.find(*key);
  if (found == mAssetGroupMap.end()) {
    engine::Debug::LogWarning(ResNotFoundText(resName, groupName));
    return false;
  }
  return found->second && found->second->loaded() && found->second->ReadText(resName, into);
}

// Returns true when the outcome will come from a task on the host. The failures found here are
// reported through the callback before the call returns, so callers must be ready for an error
// inside it.
bool AssetBundleLoader::CreateResourceAsync(const std::string& resName, const std::string& groupName,
                                            engine::AssetType type, ProgressCallbackPtr<AssetPtr> cb) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) {
    cb->TouchError(MakeAsyncError(kRefusedGroupName + groupName));
    return false;
  }
  if (AssetPtr cached = GetResource(*key, resName, type)) {
    const bool hosted = CanHostTasks(mHost.get());
    // A cached asset is also reported a frame later, so a hit does not finish inside the call.
    ReportFinishNextFrame<AssetPtr>(mHost.get(), std::move(cb), cached, resName);
    return hosted;
  }
  auto found = mAssetGroupMap.find(*key);
  if (found == mAssetGroupMap.end()) {
    const std::string message = ResNotFoundText(resName, groupName);
    engine::Debug::LogWarning(message);
    cb->TouchError(MakeAsyncError(message));
    return false;
  }
  if (!found->second || !found->second->loaded()) {
    const std::string message = "CreateResourceAsync error: " + groupName + " is null.";
    engine::Debug::LogError(message);
    cb->TouchError(MakeAsyncError(message));
    return false;
  }
  if (!CanHostTasks(mHost.get())) {
    engine::Debug::LogError(kNoTaskHost + resName);
    cb->TouchError(MakeAsyncError(kNoTaskHost + resName));
    return false;
  }
  // The task gets its own reference to the bundle, which keeps it alive until the asset request
  // has been made.
  engine::StartCoroutine(mHost.get(), LoadAssetTask(*key, groupName, resName, type, found->second, std::move(cb)));
  return true;
}

engine::Task AssetBundleLoader::LoadAssetTask(std::string groupKey, std::string groupName, std::string resName,
                                              engine::AssetType type, std::shared_ptr<engine::AssetBundle> bundle,
                                              ProgressCallbackPtr<AssetPtr> cb) {
  std::shared_ptr<engine::AssetBundleRequest> request = bundle->LoadAssetAsync(resName, type);
  bundle.reset();  // a release meanwhile must be free to unload it
  while (!request->isDone()) {
    co_await engine::NextFrame{};
    cb->TouchProgress(request->progress());
  }
  co_await request;

  AssetPtr asset = request->asset();
  // An asset of the wrong type is treated like a missing one.
  if (asset && !IsOfType(*asset, type)) asset = nullptr;
  // A group released meanwhile keeps no cache.
  if (asset && mAssetGroupMap.contains(groupKey)) AddResource(groupKey, groupName, resName, asset);
  // A missing asset ends in a finish with null rather than an error, so callers must test the
  // result.
  cb->TouchFinish(asset);
}

void AssetBundleLoader::ReleaseAssetBundle(const std::string& groupName) {
  const std::optional<std::string> key = BundleGroupKey(groupName);
  if (!key) return;
  auto found = mAssetGroupMap.find(*key);
  // A group whose asynchronous load still runs is not in this map, so releasing it now only warns
  // and the load goes on.
  if (found == mAssetGroupMap.end()) {
    engine::Debug::LogWarning("assetbundle does not exist:" + groupName);
    return;
  }
  std::shared_ptr<engine::AssetBundle> bundle = std::move(found->second);
  mAssetGroupMap.erase(found);
  // The cache goes with the group, so later requests cannot be served assets of an unloaded
  // bundle.
  mAssetCache.erase(*key);
  // Unloading comes last, when the maps no longer mention the group; it is explicit rather than
  // left to the last shared reference.
  if (bundle) bundle->Unload();
}

}  // namespace vh
