#pragma once
// What the player record needs of the account bridge: the id of this device. The shell
// installs it with ServiceProvider; until then the engine's device id serves.
#include <string>

namespace vh {

class IPlayerDevice {
 public:
  virtual ~IPlayerDevice() = default;
  virtual std::string GetDeviceId() = 0;

  // The installed bridge's answer, else the engine's device id.
  static std::string DeviceId();
};

}  // namespace vh
