#pragma once
// Reads JSON text into the library's ordered tree through the SIMD reader, several times faster
// than the library's own parser. For read-only documents: templates, bundle indexes, data
// assets. The SIMD reader refuses a little that the library accepts (numbers past the 64-bit
// range, a byte-order mark); Parse then takes the library's own way, so the result is always
// the one the library gives.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonFastReader {
 public:
  // The tree, or a discarded value when the text is not JSON (as parse(text, nullptr, false))
  // or nests deeper than kMaxJsonNesting (JsonNesting.h); tooDeep then tells which.
  static nlohmann::ordered_json Parse(std::string_view text, bool* tooDeep = nullptr);
  // The SIMD reader alone: false when it refuses the text. Tests replay texts through it and
  // the library to check that they agree wherever both accept.
  [[nodiscard]] static bool ParseBySimdReader(std::string_view text, nlohmann::ordered_json& out);
};

}  // namespace engine
