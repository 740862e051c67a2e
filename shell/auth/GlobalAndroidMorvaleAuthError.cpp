/*
 * Sorts an SDK code into one of two game error codes and passes it on unchanged: 2104 gives
 * kQuietErrorCode, 2105 gives kServiceErrorCode.
 */
#include "shell/auth/GlobalAndroidMorvaleAuthError.h"

namespace vh {

GlobalAndroidMorvaleAuthError::GlobalAndroidMorvaleAuthError(std::int64_t sdkCode, std::string message)
    : AuthError(IsQuietCode(sdkCode) ? kQuietErrorCode : kServiceErrorCode, sdkCode, std::move(message)) {}

bool GlobalAndroidMorvaleAuthError::IsQuietCode(std::int64_t sdkCode) {
  return sdkCode == 1124 || sdkCode == 2104 || sdkCode == 2402 || sdkCode == 3104;
}

}  // namespace vh
