#include "platform/device/Device.h"

#include "platform/device/HostDefaults.h"

namespace engine {

Device& Device::Current() {
  static Device device;
  return device;
}

Device::Device() { Reset(); }

void Device::Reset() {
  mPersistentDataPath = host::DataFolder();
  mStreamingAssetsPath = host::StreamingFolder();
}

}  // namespace engine
