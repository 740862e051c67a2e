/*
 * Maps a platform value to the fixed name used in records, returned as a view of a string literal,
 * so it stays valid for the whole run.
 */
#include "platform/device/RuntimePlatform.h"

namespace engine {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor: return "OSXEditor";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
  }
  // Reached by a number that no enumerator has, such as 3 cast to the enum.
  return "Unknown";
}

}  // namespace engine
