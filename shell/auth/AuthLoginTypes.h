#pragma once
// The login type names; the stored-preference key of the chosen type (kLoginTypeKey) lives
// with the log-out, which deletes it.
#include "core/switch/LogoutTarget.h"

namespace vh {

inline constexpr const char* kWeiXinLogin = "Wechat";
inline constexpr const char* kAppleLogin = "Apple";
inline constexpr const char* kFacebookLogin = "Facebook";
inline constexpr const char* kGoogleLogin = "Google";
inline constexpr const char* kGuestLogin = "Guest";
inline constexpr const char* kEMailLogin = "EMail";
inline constexpr const char* kNoneLogin = "None";
inline constexpr const char* kUnknownLogin = "Unknown";

}  // namespace vh
