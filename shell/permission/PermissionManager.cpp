/*
 * Turns a permission kind into an Android permission name and passes the request to the platform's
 * plugin with three callbacks, one for each possible answer. The callbacks share one flag with the
 * returned wait object, which completes when any of them has run. The settings page is opened
 * separately, by an intent sent through the Android bridge.
 */
#include "shell/permission/PermissionManager.h"

#include "platform/android/AndroidPlatform.h"
#include "platform/log/Debug.h"

namespace vh {
namespace {

// A value outside the listed kinds gives null, which makes the request return null before the
// plugin is called.
const char* AndroidPermissionName(AuthorizationKind kind) {
  switch (kind) {
    case AuthorizationKind::WebCam: return kCameraPermission;
    case AuthorizationKind::Microphone: return kMicrophonePermission;
  }
  return nullptr;
}

}  // namespace

// Used in the log line; an unlisted value gives an empty string rather than null, so it can be
// appended to a std::string.
const char* AuthorizationKindName(AuthorizationKind kind) {
  switch (kind) {
    case AuthorizationKind::WebCam: return "WebCam";
    case AuthorizationKind::Microphone: return "Microphone";
  }
  return "";
}

std::shared_ptr<engine::WaitObject> PermissionManager::RequestPermission(AuthorizationKind kind, Action granted,
                                                                         Action denied, Action deniedAndDontAskAgain) {
  engine::Debug::Log(std::string("PermissionManager.RequestPermission: ") + AuthorizationKindName(kind));
  return AndroidRequestPermission(kind, std::move(granted), std::move(denied), std::move(deniedAndDontAskAgain));
}

std::shared_ptr<engine::WaitObject> PermissionManager::AndroidRequestPermission(AuthorizationKind kind, Action granted,
                                                                                Action denied,
                                                                                Action deniedAndDontAskAgain) {
  const char* permission = AndroidPermissionName(kind);
  if (!permission) return nullptr;
  engine::Debug::Log(std::string("AndroidRequestPermission: ") + permission);
  // On the heap because the plugin's callbacks and the wait both outlive this call.
  auto answered = std::make_shared<bool>(false);
  // Builds a plugin callback from an action and its log line. The line is kept as a bare pointer,
  // so it must be a string literal or live as long. The callback's string argument is ignored.
  auto answer = [answered](Action action, const char* line) {
    return [answered, action = std::move(action), line](const std::string&) {
      // The action runs before the flag is set, so whatever it records, such as the attempt's
      // response in PermissionFlow, is in place when the wait completes. An empty action still
      // completes it.
      if (action) action();
      *answered = true;
      engine::Debug::Log(line);
    };
  };
  engine::AndroidPlatform::PermissionPlugin().RequestPermission(
      permission, {answer(std::move(granted), "AndroidPermissionsManager.RequestPermission, Granted"),
                   answer(std::move(denied), "AndroidPermissionsManager.RequestPermission, Denied"),
                   answer(std::move(deniedAndDontAskAgain),
                          "AndroidPermissionsManager.RequestPermission, deniedAndDontAskAgain")});
  return std::make_shared<engine::WaitUntil>([answered] { return *answered; });
}

// The page is addressed by package name, taken from the current activity; without an activity
// there is nothing to address and no intent is sent.
void PermissionManager::AndroidOpenSetting() {
  engine::IAndroidBridge& bridge = engine::AndroidPlatform::Bridge();
  const std::optional<std::string> package = bridge.CurrentActivityPackageName();
  if (!package) {
    engine::Debug::LogException("The settings page was not opened: no current activity");
    return;
  }
  engine::AndroidIntent intent;
  intent.action = kApplicationDetailsSettings;
  // Android expects the application as a package URI, for example "package:com.example.game".
  intent.uri = "package:" + *package;
  intent.categories = {kDefaultCategory};
  intent.flags = engine::AndroidIntent::FLAG_ACTIVITY_NEW_TASK;
  // StartActivity returns a value only on failure: the error text.
  if (const std::optional<std::string> error = bridge.StartActivity(intent))
    engine::Debug::LogException("The settings page did not open: " + *error);
}

}  // namespace vh
