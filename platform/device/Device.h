#pragma once
// The one device context behind Application, SystemInfo, Screen and PlayerPrefs. Tests call
// Reset() to return to the host defaults; the state is made on first use, so no static init
// order matters.
#include <functional>
#include <optional>
#include <string>

#include "platform/device/DeviceProfile.h"
#include "platform/device/Locale.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/PrefsStore.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/device/SystemLanguage.h"

namespace engine {

// Opens an address in the device's browser; only http and https addresses reach it.
using UrlOpener = std::function<void(const std::string& url)>;

// The default opener: logs the address and opens nothing.
void LogUrlOpener(const std::string& url);

class Device {
 public:
  static Device& Current();

  // Back to the defaults taken from the host; unsaved preferences are dropped and the screen
  // counts as changed.
  void Reset();

 private:
  friend class Application;
  friend class SystemInfo;
  friend class Screen;
  friend class PlayerPrefs;

  Device();

  std::string mPersistentDataPath;
  std::string mStreamingAssetsPath;
  RuntimePlatform mPlatform = RuntimePlatform::LinuxPlayer;
  std::string mVersion;
  int mTargetFrameRate = -1;
  NetworkReachability mReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  UrlOpener mUrlOpener;
  bool mQuitRequested = false;
  SystemLanguage mSystemLanguage = SystemLanguage::Unknown;
  Locale mLocale;

  // Worked out on first use: it may read the machine id or the data folder.
  std::optional<std::string> mDeviceUniqueIdentifier;
  std::string mDeviceName;
  std::string mDeviceModel;

  DeviceProfile mProfile;
  // Only grows, also across Reset, so a watcher never misses a change.
  int mScreenChangeCount = 0;

  PrefsStore mPrefs;
};

}  // namespace engine
