#pragma once
// Asks the platform's runtime-permission plugin for the permission of a kind, and opens the
// application's settings page.
#include <memory>
#include <string>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/loop/WaitObject.h"
#include "selection/entry/AuthorizationKind.h"
#include "ui/windows/WindowParams.h"

namespace vh {

inline constexpr const char* kCameraPermission = "android.permission.CAMERA";
inline constexpr const char* kMicrophonePermission = "android.permission.RECORD_AUDIO";
inline constexpr const char* kApplicationDetailsSettings = "android.settings.APPLICATION_DETAILS_SETTINGS";
inline constexpr const char* kDefaultCategory = "android.intent.category.DEFAULT";

class PermissionManager : public Singleton<PermissionManager>, public IManagerBase {
 public:
  void Initial() override {}
  void Release() override {}

  // Logs the request and asks Android; the wait completes once one of the three answers has
  // arrived. Null for a kind that has no Android permission.
  std::shared_ptr<engine::WaitObject> RequestPermission(AuthorizationKind kind, Action granted, Action denied,
                                                        Action deniedAndDontAskAgain);
  std::shared_ptr<engine::WaitObject> AndroidRequestPermission(AuthorizationKind kind, Action granted, Action denied,
                                                               Action deniedAndDontAskAgain);
  // The application-details settings page of this application; a failure is logged.
  static void AndroidOpenSetting();
  static void OpenSetting() { AndroidOpenSetting(); }
};

const char* AuthorizationKindName(AuthorizationKind kind);

}  // namespace vh
