#pragma once
// The platform the game runs on; game code branches on it and stores its name.
#include <string_view>

namespace engine {

// Values as the engine numbers them.
enum class RuntimePlatform : int {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
};

// The platform's name as saved in records ("Android", "IPhonePlayer", ...).
std::string_view RuntimePlatformName(RuntimePlatform platform);

}  // namespace engine
