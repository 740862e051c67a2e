#pragma once
// Where the game finds the Android bridge and the permission plugin. Without an installed one
// the Linux defaults answer: no Android class is found, no activity exists, and every
// permission is granted at once.
#include "platform/android/IAndroidBridge.h"
#include "platform/android/IAndroidPermissionPlugin.h"

namespace engine {

class AndroidPlatform {
 public:
  static IAndroidBridge& Bridge();
  static IAndroidPermissionPlugin& PermissionPlugin();
  // Null restores the Linux default. The caller keeps the object alive while installed.
  static void SetBridge(IAndroidBridge* bridge);
  static void SetPermissionPlugin(IAndroidPermissionPlugin* plugin);
};

}  // namespace engine
