#pragma once
// Facts about the device the game reports: its id, name and model. Defaults come from the
// host; the setters serve tests and scripted runs.
#include <string>

namespace engine {

class SystemInfo {
 public:
  // Stable across runs on one machine; never the raw machine id.
  static std::string deviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string id);

  static std::string deviceName();
  static void SetDeviceName(std::string name);

  static std::string deviceModel();
  static void SetDeviceModel(std::string model);
};

}  // namespace engine
