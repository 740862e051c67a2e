#pragma once
// Background download of scene bundles: reads the manifest "packageinfo.json" of the web
// server, then downloads the queued packages one at a time into the packages folder, each
// verified against the manifest's length and digest before it counts as present.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/net/WaitForHttpProgressCallback.h"
#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/data/JsonData.h"
#include "platform/loop/Task.h"

namespace vh {

class BackendDownloadManager : public Singleton<BackendDownloadManager>, public IManagerBase {
 public:
  enum class DownloadState : int { None = 0, Downloading = 1, Finished = 2 };
  using DownloadWait = WaitForHttpProgressCallback<engine::WebRequestPtr>;

  static constexpr const char* PackageFilename = "packageinfo.json";
  static constexpr const char* BackendDownloadQuest = "BackendDownloadQuest";
  // The bundle group of the script module: downloaded code, trusted only when fully checked.
  static constexpr const char* kScriptGroup = "il";
  static constexpr int kDigestSkip = 200;
  // The manifest's members and the marker beside each verified package.
  static constexpr const char* kManifestFileList = "filelist";
  static constexpr const char* kManifestLen = "len";
  static constexpr const char* kManifestMd5 = "md5";
  static constexpr const char* kMarkerSuffix = ".info";

  class ResourceInfo {
   public:
    // The package's place: the packages folder; secureSource: it comes over verified HTTPS.
    ResourceInfo(std::string resName, std::int64_t len, std::string md5, std::string folder, bool secureSource);
    ~ResourceInfo() { *mAlive = false; }
    ResourceInfo(const ResourceInfo&) = delete;
    ResourceInfo& operator=(const ResourceInfo&) = delete;

    std::shared_ptr<DownloadWait> Download(const std::string& targetUrl);
    DownloadState CheckFile();
    bool Delete();
    void Abort();

    const std::string& ResName() const { return mResName; }
    std::int64_t Len() const { return mLen; }
    const std::string& MD5() const { return mMD5; }
    DownloadState State() const { return mState; }
    bool IsAborted() const { return mIsAborted; }
    const std::shared_ptr<DownloadWait>& DownloadCallback() const { return mDownloadCallback; }
    // Whether this package may be taken from the download at all (the script module only
    // when it came over verified HTTPS and fits the whole-file digest).
    bool Allowed() const { return mWhyRefused.empty(); }
    const std::string& WhyRefused() const { return mWhyRefused; }

   private:
    std::string PackagePath() const { return mFolder + mResName; }
    std::string MarkerPath() const { return mFolder + mResName + kMarkerSuffix; }
    bool FileMatches() const;

    std::string mResName;
    std::int64_t mLen;
    std::string mMD5;
    std::string mFolder;
    DownloadState mState = DownloadState::None;
    bool mIsAborted = false;
    std::shared_ptr<DownloadWait> mDownloadCallback;
    std::string mWhyRefused;
    // The download's handlers may outlive this entry.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
  };

  // Value of the start scene.
  bool EnableDownload = false;
  // Waits of the download task, in scaled seconds.
  float ManifestRetrySeconds = 1.0f;
  float ManifestSlowRetrySeconds = 10.0f;
  float PackageRetrySeconds = 5.0f;
  // A package whose digest keeps failing waits twice as long each time, up to this.
  float PackageMaxRetrySeconds = 600.0f;

  void Initial() override;
  void Release() override {}

  void LoadPackageFile(const std::string& packageUrl);
  ResourceInfo* GetResourceInfo(const std::string& name);
  ResourceInfo* AddDownloadQueue(const std::string& resName);
  ResourceInfo* InsertDownloadToNext(const std::string& resName);
  ResourceInfo* GetDownloadingResInfo();
  void AbortDownloading();
  bool RemoveResource(const std::string& resName);

  const std::string& LocalDownloadPath() const { return mLocalDownloadPath; }
  const std::string& LocalPackageFilename() const { return mLocalPackageFilename; }
  const std::deque<std::string>& DownloadQueue() const { return mDownloadQueue; }
  // Package names in manifest order.
  const std::vector<std::string>& ResourceNames() const { return mResourceOrder; }

  // Member names become file names: only bundle-group names are accepted.
  static bool IsPackageName(const std::string& name);
  static std::string StateName(DownloadState state);

 private:
  engine::Task DownloadTask(std::string packageUrl);
  void ReadManifest(bool secureSource);
  float NextRetryDelay(const std::string& resName);

  std::string mLocalDownloadPath;
  std::string mLocalPackageFilename;
  std::deque<std::string> mDownloadQueue;
  std::map<std::string, std::unique_ptr<ResourceInfo>> mResourceInfoMap;
  std::vector<std::string> mResourceOrder;
  std::map<std::string, int> mDigestFailures;
};

}  // namespace vh
