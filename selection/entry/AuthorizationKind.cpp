/*
 * Turns a permission name into its enum member, matching the whole text and its case.
 */
#include "selection/entry/AuthorizationKind.h"

namespace vh {

std::optional<AuthorizationKind> ParseAuthorizationKind(std::string_view name) {
  if (name == "WebCam") return AuthorizationKind::WebCam;
  if (name == "Microphone") return AuthorizationKind::Microphone;
  return std::nullopt;
}

}  // namespace vh
