#pragma once
// The exact decimal value of a number as digit texts, for formatting that rounds on the
// exact value rather than on a binary approximation.
#include <cstdint>
#include <string>

namespace engine {

class DecimalNumber {
 public:
  // A finite double's exact value.
  static DecimalNumber FromDouble(double value);
  static DecimalNumber FromInteger(std::int64_t value);
  static DecimalNumber FromUnsigned(std::uint64_t value);

  // Rounds half away from zero to this many decimals.
  void Round(int decimals);
  // Multiplies by a power of ten by moving the decimal point right.
  void ShiftLeft(int places);

  bool IsNegative() const { return mNegative; }
  bool IsZero() const;
  // Integer digits without leading zeros (empty for zero), and the decimals.
  const std::string& IntegerDigits() const { return mInteger; }
  const std::string& Decimals() const { return mDecimals; }

 private:
  bool mNegative = false;
  std::string mInteger;
  std::string mDecimals;
};

}  // namespace engine
