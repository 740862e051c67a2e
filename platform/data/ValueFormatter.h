#pragma once
// Formats one argument by a format spec as the invariant culture does: "." for decimals and
// "," between thousands. Numbers take the standard specs D, F, N, P and G (with an optional
// precision, "F2", "P0") and custom patterns of 0, #, ".", ",", "%" and literals ("0.", "0.0",
// "#,##0.00"); rounding is half away from zero on the number's exact decimal value. Texts and
// bools ignore the format.
#include <string>
#include <string_view>

#include "platform/data/FormatArg.h"

namespace engine {

class ValueFormatter {
 public:
  // Appends the formatted value; false with a reason when the value cannot take the format.
  static bool Append(const FormatArg& value, std::string_view spec, std::string& out, std::string& error);
};

}  // namespace engine
