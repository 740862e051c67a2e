/*
 * Creates the process-wide device context on the first call of Current() and fills it from the
 * host. Construction and a later Reset run the same steps, so nothing Reset calls may itself use
 * Device::Current(), which would still be under construction.
 */
#include "platform/device/Device.h"

#include "platform/device/HostDefaults.h"
#include "platform/log/Debug.h"

namespace engine {
namespace {

constexpr const char* kDefaultVersion = "1.0";

}  // namespace

void LogUrlOpener(const std::string& url) { Debug::Log("OpenURL: " + url); }

Device& Device::Current() {
  static Device device;
  return device;
}

Device::Device() { Reset(); }

void Device::Reset() {
  mPersistentDataPath = host::DataFolder();
  mStreamingAssetsPath = host::StreamingFolder();
  mPlatform = RuntimePlatform::LinuxPlayer;
  mVersion = kDefaultVersion;
  mTargetFrameRate = -1;
  mReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  // Headless runs and tests must never start a browser; the windowed app installs one.
  mUrlOpener = LogUrlOpener;
  mQuitRequested = false;
  mLocale = host::SystemLocale();
  // Derived from the locale, so it must follow the line above.
  mSystemLanguage = SystemLanguageFromLocale(mLocale.languageCode, mLocale.regionCode);
  mDeviceUniqueIdentifier.reset();
  mDeviceName = host::HostName();
  mDeviceModel = host::DeviceModel();
  mProfile = DeviceProfile{};
  mProfile.safeArea = Rect{0, 0, static_cast<float>(mProfile.width), static_cast<float>(mProfile.height)};
  ++mScreenChangeCount;
  // A fresh store has no folder yet, so its next use loads the file again.
  mPrefs = PrefsStore{};
}

}  // namespace engine
