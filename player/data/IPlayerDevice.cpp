/*
 * Looks the bridge up on each call, so the answer can change once the shell installs it.
 */
#include "player/data/IPlayerDevice.h"

#include "core/switch/ServiceProvider.h"
#include "platform/device/SystemInfo.h"

namespace vh {

std::string IPlayerDevice::DeviceId() {
  if (IPlayerDevice* device = ServiceProvider<IPlayerDevice>::Get()) return device->GetDeviceId();
  return engine::SystemInfo::deviceUniqueIdentifier();
}

}  // namespace vh
