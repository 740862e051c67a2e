/*
 * Carries a numeric code and a text behind the IError interface. Both are given at construction,
 * and there are no setters.
 */
#pragma once
// The error record of the mediation custom events.
#include <cstdint>
#include <string>

#include "player/pay/IError.h"

namespace vh::ads::GADCustomEvent {

class CustomEventError final : public vh::IError {
 public:
  static constexpr std::int64_t Err_NoExist = 1001;
  static constexpr std::int64_t Err_FailedtoLoad = 1002;
  // Code 0, message "OK".
  static const CustomEventError OK;

  // The message is taken by value and moved in, so a caller's temporary is not copied again.
  CustomEventError(std::int64_t code, std::string message) : mErrorCode(code), mMessage(std::move(message)) {}

  std::int64_t ErrorCode() const override { return mErrorCode; }
  const std::string& Message() const override { return mMessage; }

 private:
  std::int64_t mErrorCode;
  std::string mMessage;
};

}  // namespace vh::ads::GADCustomEvent
