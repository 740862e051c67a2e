#pragma once
// The one device context behind Application, SystemInfo and Screen. Tests call Reset() to
// return to the host defaults; the state is created on first use, so no static init order.
#include <string>

namespace engine {

class Device {
 public:
  static Device& Current();

  // Back to the defaults taken from the host.
  void Reset();

 private:
  friend class Application;

  Device();

  std::string mPersistentDataPath;
  std::string mStreamingAssetsPath;
};

}  // namespace engine
