#pragma once
// The device permission a scene needs before it starts; a scene row's "Permission" names it.
#include <optional>
#include <string_view>

namespace vh {

enum class AuthorizationKind : int { WebCam = 1, Microphone = 2 };

// The member a "Permission" text names; none for any other text.
std::optional<AuthorizationKind> ParseAuthorizationKind(std::string_view name);

}  // namespace vh
