/*
 * Reads and overrides the identity values kept in the current Device; only the id is worked out on
 * demand, while name and model are plain stored values.
 */
#include "platform/device/SystemInfo.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/device/HostDefaults.h"

namespace engine {

std::string SystemInfo::deviceUniqueIdentifier() {
  Device& device = Device::Current();
  // The host is asked once, at the first read without an id. The result is kept, so a data path
  // changed later does not alter it.
  if (!device.mDeviceUniqueIdentifier) {
    device.mDeviceUniqueIdentifier = host::DeviceIdentifier(device.mPersistentDataPath);
  }
  return *device.mDeviceUniqueIdentifier;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { Device::Current().mDeviceUniqueIdentifier = std::move(id); }

std::string SystemInfo::deviceName() { return Device::Current().mDeviceName; }

void SystemInfo::SetDeviceName(std::string name) { Device::Current().mDeviceName = std::move(name); }

std::string SystemInfo::deviceModel() { return Device::Current().mDeviceModel; }

void SystemInfo::SetDeviceModel(std::string model) { Device::Current().mDeviceModel = std::move(model); }

}  // namespace engine
