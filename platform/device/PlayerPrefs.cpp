/*
 * Forwards every call to the PrefsStore inside the current Device and keeps nothing itself. The
 * store is looked up anew each time, so callers see a Device::Reset at once. Even a plain read can
 * touch the disk, because the store first checks whether its folder has changed.
 */
#include "platform/device/PlayerPrefs.h"

#include "platform/device/Device.h"

namespace engine {

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Device::Current().mPrefs.GetInt(key, defaultValue);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Device::Current().mPrefs.GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Device::Current().mPrefs.SetInt(key, value); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Device::Current().mPrefs.SetString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Device::Current().mPrefs.HasKey(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { Device::Current().mPrefs.DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Device::Current().mPrefs.DeleteAll(); }

void PlayerPrefs::Save() { Device::Current().mPrefs.Save(); }

}  // namespace engine
