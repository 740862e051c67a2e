/*
 * Fetches the manifest, builds a ResourceInfo for each accepted entry and then works through a
 * queue of package names, all in one coroutine started by LoadPackageFile. The front name stays in
 * the queue while its package downloads, so the queue methods can tell what is running and place
 * others behind it. A package reaches Finished only through a matching digest or a marker left by
 * an earlier check. Initial must run first, as it sets the folder the paths are built from.
 */
#include "core/resources/BackendDownloadManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/net/IHttpClient.h"
#include "core/storage/MD5Utility.h"
#include "platform/device/Application.h"
#include "platform/io/Files.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"

namespace vh {

namespace {
namespace fs = std::filesystem;
constexpr const char* kResNotExist = "res not exist: ";
constexpr const char* kQueueAdded = "Download Queue added: ";
constexpr const char* kNoHttpClient = "no HTTP client";

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The prefix must stand at the very start and in lower case; any other spelling counts as not
// secure.
bool IsSecureUrl(const std::string& url) { return url.rfind("https://", 0) == 0; }
}  // namespace

// --- ResourceInfo -----------------------------------------------------------------------------

BackendDownloadManager::ResourceInfo::ResourceInfo(std::string resName, std::int64_t len, std::string md5,
                                                   std::string folder, bool secureSource)
    : mResName(std::move(resName)), mLen(len), mMD5(std::move(md5)), mFolder(std::move(folder)) {
  // The script group faces two extra conditions; a reason left in mWhyRefused makes Allowed()
  // false, and the entry then never reaches Finished. Testing for a negative length first keeps
  // the cast from turning it into a huge number.
  if (mResName == kScriptGroup) {
    if (!secureSource) mWhyRefused = "the script module is only taken over verified HTTPS";
    else if (mLen < 0 || static_cast<std::uintmax_t>(mLen) > MD5Utility::kWholeFileLimit)
      mWhyRefused = "the script module is longer than the whole-file digest covers";
  }
  if (!Allowed()) return;
  auto marker = engine::files::ReadAll(MarkerPath());
  if (!marker) return;
  // Parsing without exceptions turns a damaged marker into a non-object, so the package just
  // counts as not downloaded.
  auto json = nlohmann::json::parse(*marker, nullptr, false);
  if (!json.is_object() || !json.contains(kManifestMd5) || json[kManifestMd5] != mMD5) return;
  // A marker counts only with its file beside it, of the manifest's length; code is digested again.
  std::error_code error;
  auto size = fs::file_size(PackagePath(), error);
  if (error || static_cast<std::int64_t>(size) != mLen) return;
  if (mResName == kScriptGroup && !FileMatches()) return;
  mState = DownloadState::Finished;
}

// The length is compared first, so a truncated file is rejected without computing its digest. A
// file that cannot be measured or digested does not match.
bool BackendDownloadManager::ResourceInfo::FileMatches() const {
  std::error_code error;
  auto size = fs::file_size(PackagePath(), error);
  if (error || static_cast<std::int64_t>(size) != mLen) return false;
  auto digest = MD5Utility::GetFastMD5HashFromFile(PackagePath(), kDigestSkip);
  return digest && *digest == mMD5;
}

std::shared_ptr<BackendDownloadManager::DownloadWait> BackendDownloadManager::ResourceInfo::Download(
    const std::string& targetUrl) {
  mIsAborted = false;
  mState = DownloadState::Downloading;
  mDownloadCallback = std::make_shared<DownloadWait>();
  // Registered before the request starts, so that an error raised at once, as without an HTTP
  // client, also puts the state back to None and the queue can try again.
  mDownloadCallback->ProgressCallback()->OnError.Add([this, alive = mAlive](const AsyncError&, const std::any&) {
    if (*alive) mState = DownloadState::None;
  });
  if (IHttpClient* http = IHttpClient::Current()) {
    http->Download(targetUrl, PackagePath(), mDownloadCallback->ProgressCallback());
  } else {
    mDownloadCallback->ProgressCallback()->TouchError(MakeAsyncError(kNoHttpClient));
  }
  return mDownloadCallback;
}

// Settles the state from what is on disk. The marker is written only after the digest matched, and
// a package whose marker cannot be written is deleted like a mismatching one, so the next attempt
// starts anew.
BackendDownloadManager::DownloadState BackendDownloadManager::ResourceInfo::CheckFile() {
  if (!FileExists(PackagePath())) {
    mState = DownloadState::None;
    return mState;
  }
  if (Allowed() && FileMatches()) {
    nlohmann::json marker = {{kManifestMd5, mMD5}};
    if (engine::files::WriteAtomic(MarkerPath(), marker.dump())) {
      mState = DownloadState::Finished;
      return mState;
    }
  }
  Delete();
  mState = DownloadState::None;
  return mState;
}

bool BackendDownloadManager::ResourceInfo::Delete() {
  if (!FileExists(PackagePath())) return false;
  std::error_code error;
  fs::remove(PackagePath(), error);
  fs::remove(MarkerPath(), error);
  engine::Debug::LogWarning("Delete res: " + mResName);
  return true;
}

// Has no effect before a request exists. The flag stays set until the next Download, and
// DownloadTask reads it to send an unfinished package to the back of the queue.
void BackendDownloadManager::ResourceInfo::Abort() {
  if (!mDownloadCallback || !mDownloadCallback->Request()) return;
  mDownloadCallback->Request()->Abort();
  mIsAborted = true;
}

// --- BackendDownloadManager -------------------------------------------------------------------

bool BackendDownloadManager::IsPackageName(const std::string& name) {
  // Names are joined to the packages folder by plain concatenation, so separators and parent steps
  // are refused: scenes_a passes, a/b and a..b do not.
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
  });
}

std::string BackendDownloadManager::StateName(DownloadState state) {
  switch (state) {
    case DownloadState::None: return "None";
    case DownloadState::Downloading: return "Downloading";
    case DownloadState::Finished: return "Finished";
  }
  return "None";
}

void BackendDownloadManager::Initial() {
  // The trailing slash is part of the value, because file names are appended to it directly.
  mLocalDownloadPath = (fs::path(engine::Application::persistentDataPath()) / "packages/").string();
  mLocalPackageFilename = mLocalDownloadPath + PackageFilename;
  std::error_code error;
  fs::create_directories(mLocalDownloadPath, error);
}

void BackendDownloadManager::LoadPackageFile(const std::string& packageUrl) {
  engine::Debug::Log(std::string("Backend download: ") + (EnableDownload ? "True" : "False"));
  if (EnableDownload) engine::StartCoroutine(this, DownloadTask(packageUrl));
}

engine::Task BackendDownloadManager::DownloadTask(std::string packageUrl) {
  std::string manifestUrl = packageUrl + PackageFilename;
  std::error_code ignored;
  // An old manifest would pass the existence check below, so it has to go before the first
  // attempt.
  fs::remove(mLocalPackageFilename, ignored);
  int retry = 0;
  while (true) {
    DownloadWait wait;
    if (IHttpClient* http = IHttpClient::Current())
      http->Download(manifestUrl, mLocalPackageFilename, wait.ProgressCallback());
    else
      wait.ProgressCallback()->TouchError(MakeAsyncError(kNoHttpClient));
    co_await wait;
    if (wait.Error()) {
      engine::Debug::LogError("package file load error: " + ErrorMessage(wait.Error()));
      // The counter is raised after the wait: the first three failures wait ManifestRetrySeconds,
      // later ones ManifestSlowRetrySeconds.
      co_await engine::WaitForSeconds{retry >= 3 ? ManifestSlowRetrySeconds : ManifestRetrySeconds};
      ++retry;
      continue;
    }
    if (!FileExists(mLocalPackageFilename)) {
      engine::Debug::LogError("packagefile not exist.");
      co_await engine::WaitForSeconds{ManifestRetrySeconds};
      continue;
    }
    break;
  }
  // Manifest and packages share this address prefix, so one test covers both.
  ReadManifest(IsSecureUrl(packageUrl));

  while (true) {
    // A named wait: g++ 12 mishandles lambda temporaries inside co_await.
    engine::WaitUntil queued([this] { return !mDownloadQueue.empty(); });
    co_await queued;
    std::string name = mDownloadQueue.front();
    ResourceInfo* entry = GetResourceInfo(name);
    if (!entry) {
      engine::Debug::LogError("ResourceInfo not exist: " + name);
      mDownloadQueue.pop_front();
      co_await engine::NextFrame{};
      continue;
    }
    // Finished packages are dropped here, for instance those a marker already confirmed while the
    // manifest was read.
    if (entry->State() != DownloadState::None) {
      engine::Debug::Log("ResourceInfo has done: " + name);
      mDownloadQueue.pop_front();
      co_await engine::NextFrame{};
      continue;
    }
    auto wait = entry->Download(packageUrl + entry->ResName());
    co_await wait;
    // The error handler has set the state to None, so the package can be tried again after the
    // wait.
    if (wait->Error()) {
      engine::Debug::LogError("Failed to download: " + ErrorMessage(wait->Error()));
      co_await engine::WaitForSeconds{PackageRetrySeconds};
    } else if (entry->CheckFile() == DownloadState::Finished) {
      if (entry->IsAborted()) engine::Debug::LogWarning("Abort a complete download: " + entry->ResName());
      mDigestFailures.erase(name);
      if (!mDownloadQueue.empty() && mDownloadQueue.front() == name) mDownloadQueue.pop_front();
      engine::Debug::Log("Success to CheckFile: " + entry->ResName());
      continue;
    } else {
      engine::Debug::LogError("Failed to CheckFile: " + entry->ResName());
      co_await engine::WaitForSeconds{NextRetryDelay(name)};
    }
    // During the waits above the state is None, so InsertDownloadToNext may have put another name
    // in front; the package is moved only if it is still the front. A failed package that was not
    // aborted keeps its place.
    if (entry->IsAborted() && !mDownloadQueue.empty() && mDownloadQueue.front() == name) {
      mDownloadQueue.pop_front();
      mDownloadQueue.push_back(name);
    }
  }
}

// The delay doubles with each digest failure since the last success: 5, 10, 20 seconds and so on
// by default; the eighth would be 640 and is cut to 600. The exponent stops at 20 so the power
// stays bounded.
float BackendDownloadManager::NextRetryDelay(const std::string& resName) {
  int failures = ++mDigestFailures[resName];
  double delay = PackageRetrySeconds * std::pow(2.0, std::min(failures - 1, 20));
  return static_cast<float>(std::min<double>(delay, PackageMaxRetrySeconds));
}

void BackendDownloadManager::ReadManifest(bool secureSource) {
  auto text = engine::files::ReadAll(mLocalPackageFilename);
  // An unreadable file is parsed as empty text, which gives a non-object and is logged below. The
  // ordered variant keeps the manifest's order for mResourceOrder.
  auto manifest = nlohmann::ordered_json::parse(text ? *text : std::string(), nullptr, false);
  if (!manifest.is_object()) {
    engine::Debug::LogError("package file is not JSON: " + mLocalPackageFilename);
    return;
  }
  auto list = manifest.find(kManifestFileList);
  if (list == manifest.end() || !list->is_object()) return;
  for (const auto& [name, info] : list->items()) {
    if (!IsPackageName(name)) {
      engine::Debug::LogError("package name refused: " + name);
      continue;
    }
    if (!info.is_object() || !info.contains(kManifestLen) || !info[kManifestLen].is_number_integer() || !info.contains(kManifestMd5) ||
        !info[kManifestMd5].is_string()) {
      engine::Debug::LogError("package entry without len and md5: " + name);
      continue;
    }
    auto entry = std::make_unique<ResourceInfo>(name, info[kManifestLen].get<std::int64_t>(), info[kManifestMd5].get<std::string>(),
                                                mLocalDownloadPath, secureSource);
    if (!entry->Allowed()) {
      engine::Debug::LogWarning("The shipped " + name + " is used: " + entry->WhyRefused());
      // Never leave refused code where the loader looks first.
      std::error_code error;
      fs::remove(mLocalDownloadPath + name, error);
      fs::remove(mLocalDownloadPath + name + kMarkerSuffix, error);
      continue;
    }
    if (!mResourceInfoMap.count(name)) mResourceOrder.push_back(name);
    mResourceInfoMap[name] = std::move(entry);
  }
}

BackendDownloadManager::ResourceInfo* BackendDownloadManager::GetResourceInfo(const std::string& name) {
  auto it = mResourceInfoMap.find(name);
  return it == mResourceInfoMap.end() ? nullptr : it->second.get();
}

BackendDownloadManager::ResourceInfo* BackendDownloadManager::AddDownloadQueue(const std::string& resName) {
  ResourceInfo* entry = GetResourceInfo(resName);
  if (!entry) {
    engine::Debug::LogError(kResNotExist + resName);
    return nullptr;
  }
  if (std::find(mDownloadQueue.begin(), mDownloadQueue.end(), resName) == mDownloadQueue.end()) {
    engine::Debug::Log(kQueueAdded + resName);
    mDownloadQueue.push_back(resName);
  }
  return entry;
}

// Moves the package as far forward as a running download permits and returns the entry that was at
// the front, null for an empty queue. A package that is downloading or finished is left alone and
// returned itself.
BackendDownloadManager::ResourceInfo* BackendDownloadManager::InsertDownloadToNext(const std::string& resName) {
  ResourceInfo* entry = GetResourceInfo(resName);
  if (!entry) {
    engine::Debug::LogError(kResNotExist + resName);
    return nullptr;
  }
  if (entry->State() != DownloadState::None) {
    engine::Debug::LogWarning("res state :" + StateName(entry->State()));
    return entry;
  }
  ResourceInfo* head = nullptr;
  if (!mDownloadQueue.empty()) {
    head = GetResourceInfo(mDownloadQueue.front());
    // The search starts behind the front, which may be downloading. With A running and A, B, C
    // queued, inserting C first leaves A, B and then gives A, C, B.
    mDownloadQueue.erase(std::remove(mDownloadQueue.begin() + 1, mDownloadQueue.end(), resName), mDownloadQueue.end());
    if (!head || head->State() == DownloadState::None) {
      engine::Debug::Log("Download Queue insert first: " + resName);
      mDownloadQueue.push_front(resName);
      return head;
    }
    // With only the front left, appending below gives the same second place.
    if (mDownloadQueue.size() >= 2) {
      engine::Debug::Log("Download Queue insert second: " + resName);
      mDownloadQueue.insert(mDownloadQueue.begin() + 1, resName);
      return head;
    }
  }
  engine::Debug::Log(kQueueAdded + resName);
  mDownloadQueue.push_back(resName);
  return head;
}

BackendDownloadManager::ResourceInfo* BackendDownloadManager::GetDownloadingResInfo() {
  return mDownloadQueue.empty() ? nullptr : GetResourceInfo(mDownloadQueue.front());
}

void BackendDownloadManager::AbortDownloading() {
  ResourceInfo* head = GetDownloadingResInfo();
  if (head && head->State() == DownloadState::Downloading) head->Abort();
}

bool BackendDownloadManager::RemoveResource(const std::string& resName) {
  ResourceInfo* entry = GetResourceInfo(resName);
  if (!entry) return false;
  entry->Delete();
  // Delete leaves the state as it was; CheckFile then finds no file and sets None, so the package
  // can be downloaded again.
  entry->CheckFile();
  return true;
}

}  // namespace vh
