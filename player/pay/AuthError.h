#pragma once
// The account bridge's error record. ErrorCode 1 is the quiet failure that callers do not
// report; -1 a local refusal; 0 a picture that failed to load; kServiceErrorCode any other
// error of the maker's service, whose own code is in OriginalErrorCode.
#include <cstdint>
#include <string>

#include "player/pay/IError.h"

namespace vh {

inline constexpr std::int64_t kQuietErrorCode = 1;
inline constexpr std::int64_t kLocalRefusalCode = -1;
inline constexpr std::int64_t kPictureFailedCode = 0;
// The low 32 bits set, the high ones clear: not -1.
inline constexpr std::int64_t kServiceErrorCode = 4294967295;

inline constexpr const char* kNoInitialPayMessage = "NoInitialPay";
inline constexpr const char* kShareFailedMessage = "Failed to share.";

class AuthError : public IError {
 public:
  AuthError() = default;
  AuthError(std::int64_t err, std::int64_t oriErr, std::string msg)
      : mErrorCode(err), mOriginalErrorCode(oriErr), mMessage(std::move(msg)) {}

  std::int64_t ErrorCode() const override { return mErrorCode; }
  void SetErrorCode(std::int64_t value) { mErrorCode = value; }
  std::int64_t OriginalErrorCode() const { return mOriginalErrorCode; }
  void SetOriginalErrorCode(std::int64_t value) { mOriginalErrorCode = value; }
  const std::string& Message() const override { return mMessage; }
  void SetMessage(std::string value) { mMessage = std::move(value); }

  bool IsQuiet() const { return mErrorCode == kQuietErrorCode; }

 private:
  std::int64_t mErrorCode = 0;
  std::int64_t mOriginalErrorCode = 0;
  std::string mMessage;
};

}  // namespace vh
