/*
 * Hands out the installed bridge or plugin, or else a desktop object built on the first call and
 * kept until exit. The installed pointers are plain globals without locking.
 */
#include "platform/android/AndroidPlatform.h"

#include "platform/android/LinuxAndroidBridge.h"

namespace engine {
namespace {

IAndroidBridge* gBridge = nullptr;
IAndroidPermissionPlugin* gPermissionPlugin = nullptr;

}  // namespace

IAndroidBridge& AndroidPlatform::Bridge() {
  static LinuxAndroidBridge desktop;
  // Chosen on each call, so a reference obtained earlier does not follow a later SetBridge.
  return gBridge ? *gBridge : desktop;
}

IAndroidPermissionPlugin& AndroidPlatform::PermissionPlugin() {
  static LinuxPermissionPlugin desktop;
  return gPermissionPlugin ? *gPermissionPlugin : desktop;
}

void AndroidPlatform::SetBridge(IAndroidBridge* bridge) { gBridge = bridge; }
void AndroidPlatform::SetPermissionPlugin(IAndroidPermissionPlugin* plugin) { gPermissionPlugin = plugin; }

}  // namespace engine
