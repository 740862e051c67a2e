#pragma once
// An error as the maker SDK answers it; a payment error also names the purchase.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct MorvaleError {
  // The code of an error whose payload cannot be read.
  static constexpr std::int64_t kUnreadableCode = 9999;

  struct PaymentError {
    std::string ProductId;
    std::string ThroughCargo;
  };

  std::int64_t ErrorCode = 0;
  PaymentError Payment;
  std::string extra;

  std::int64_t GetErrorCode() const { return ErrorCode; }

  // Logs the payload first; an unreadable one gives kUnreadableCode.
  static MorvaleError Parse(std::string_view payload);
};

}  // namespace engine
