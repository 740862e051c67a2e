/*
 * Keeps a number as a sign and two digit strings and computes on the characters. The From
 * functions fill them without rounding; ShiftLeft and Round then change them in place. Shift
 * before rounding, because Round drops digits that a later shift would have moved up.
 */
#include "platform/data/DecimalNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// Text of zeros alone gives npos, which min turns into the full length, so "0" becomes empty.
void TrimLeadingZeros(std::string& digits) { digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size())); }

}  // namespace

DecimalNumber DecimalNumber::FromDouble(double value) {
  DecimalNumber number;
  // The sign bit also marks -0.0, and Round does not touch it: -0.001 rounded to 2 decimals is
  // both negative and zero.
  number.mNegative = std::signbit(value);
  double magnitude = std::fabs(value);
  // A double's binary fraction ends after (53 - exponent) binary places, and so after as many
  // decimal places; printing that many is exact, with no rounding by printf.
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  // For 0.1 the exponent is -3, which gives 56 places; for 1e20 it is 67, which clamps to 0.
  int places = std::clamp(53 - exponent, 0, 1074);
  // The largest double has 309 integer digits; the rest of the 320 holds the point and the
  // terminator.
  std::vector<char> buffer(static_cast<std::size_t>(places) + 320);
  int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", places, magnitude);
  std::string text(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
  std::size_t point = text.find('.');
  number.mInteger = text.substr(0, point);
  if (point != std::string::npos) number.mDecimals = text.substr(point + 1);
  TrimLeadingZeros(number.mInteger);
  // With no digit but zeros, npos + 1 wraps to 0 and the whole text goes.
  number.mDecimals.erase(number.mDecimals.find_last_not_of('0') + 1);
  return number;
}

DecimalNumber DecimalNumber::FromInteger(std::int64_t value) {
  // The magnitude as unsigned, so the smallest value has one too.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  DecimalNumber number = FromUnsigned(magnitude);
  number.mNegative = value < 0;
  return number;
}

DecimalNumber DecimalNumber::FromUnsigned(std::uint64_t value) {
  DecimalNumber number;
  number.mInteger = value == 0 ? std::string() : std::to_string(value);
  return number;
}

void DecimalNumber::Round(int decimals) {
  std::size_t keep = static_cast<std::size_t>(std::max(decimals, 0));
  if (mDecimals.size() <= keep) {
    mDecimals.resize(keep, '0');
    return;
  }
  // The digits are exact, so the first dropped one decides: the double 1.005 is really 1.00499...,
  // and gives 1.00 at 2 decimals.
  bool up = mDecimals[keep] >= '5';
  mDecimals.resize(keep);
  if (!up) return;
  std::string digits = mInteger + mDecimals;
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  // The carry ran through nines alone: 9.99 at 1 decimal goes from "99" to "00" to "100", split
  // into "10" and "0".
  if (i == 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[i - 1];
  }
  mInteger = digits.substr(0, digits.size() - keep);
  mDecimals = digits.substr(digits.size() - keep);
}

void DecimalNumber::ShiftLeft(int places) {
  for (int i = 0; i < places; ++i) {
    mInteger += mDecimals.empty() ? '0' : mDecimals.front();
    if (!mDecimals.empty()) mDecimals.erase(0, 1);
  }
  // Moving 0.05 by 2 places builds "05", trimmed here to "5".
  TrimLeadingZeros(mInteger);
}

bool DecimalNumber::IsZero() const {
  return mInteger.empty() && mDecimals.find_first_not_of('0') == std::string::npos;
}

}  // namespace engine
