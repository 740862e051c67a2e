/*
 * Desktop answers for activity starts and permission requests, given without any Android runtime.
 */
#include "platform/android/LinuxAndroidBridge.h"

#include "platform/log/Debug.h"

namespace engine {

std::optional<std::string> LinuxAndroidBridge::StartActivity(const AndroidIntent& intent) {
  Debug::Log("No Android activity to start " + intent.action + " " + intent.uri);
  // No error text, so the caller sees a successful start.
  return std::nullopt;
}

void LinuxPermissionPlugin::RequestPermission(const std::string& permission, Answers answers) {
  if (answers.granted) answers.granted(permission);
}

}  // namespace engine
