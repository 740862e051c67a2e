#pragma once
// An error of the maker's service as the bridge reports it: the four codes that need no
// message are quiet, every other one is a service error with the SDK's code kept.
#include <cstdint>
#include <string>

#include "player/pay/AuthError.h"

namespace vh {

class GlobalAndroidMorvaleAuthError final : public AuthError {
 public:
  GlobalAndroidMorvaleAuthError(std::int64_t sdkCode, std::string message);

  static bool IsQuietCode(std::int64_t sdkCode);
};

}  // namespace vh
