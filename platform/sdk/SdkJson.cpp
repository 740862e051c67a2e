/*
 * Lenient readers for one member of a JSON object: the key is looked up only when the value is an
 * object, and failure reads as an empty text or 0.
 */
#include "platform/sdk/SdkJson.h"

#include <charconv>

namespace engine::sdkjson {

std::string Text(const JsonData& object, std::string_view key) {
  const JsonData* member = object.IsObject() ? object.Find(key) : nullptr;
  return member && member->IsString() ? member->GetString() : std::string();
}

std::int64_t Number(const JsonData& object, std::string_view key) {
  const JsonData* member = object.IsObject() ? object.Find(key) : nullptr;
  if (!member) return 0;
  if (member->IsInteger()) return member->GetLong();
  if (member->IsDouble()) {
    // Outside the 64-bit range (or NaN) a conversion would be undefined: such a number reads as 0.
    const double value = member->GetDouble();
    return value > -9.2e18 && value < 9.2e18 ? static_cast<std::int64_t>(value) : 0;
  }
  if (member->IsString()) {
    const std::string& text = member->GetString();
    std::int64_t value = 0;
    // The whole text must be the number: "42" reads as 42, while "42x", "+42", an empty text or
    // one past the 64-bit range reads as 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  return 0;
}

}  // namespace engine::sdkjson
