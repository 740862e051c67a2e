/*
 * Answers microphone questions with constants: the microphone counts as authorised, so
 * RequestPermission returns null for every key, and its ready-made wait is reached only if
 * HasMicrophone answers false.
 */
#include "shell/permission/PermissionAuthorizationManager.h"

#include "selection/entry/AuthorizationKind.h"

namespace vh {

bool PermissionAuthorizationManager::HasMicrophone() const { return true; }

std::shared_ptr<engine::WaitObject> PermissionAuthorizationManager::RequestPermission(std::string_view key) {
  if (ParseAuthorizationKind(key) != AuthorizationKind::Microphone || HasMicrophone()) return nullptr;
  return std::make_shared<engine::WaitUntil>([] { return true; });
}

// A case-sensitive substring test, so a longer key such as "UseMicrophone" matches too.
bool PermissionAuthorizationManager::IsContainsPermission(std::string_view key) {
  return key.find("WebCam") != std::string_view::npos || key.find("Microphone") != std::string_view::npos;
}

}  // namespace vh
