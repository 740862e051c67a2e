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
  if (member->IsDouble()) return static_cast<std::int64_t>(member->GetDouble());
  if (member->IsString()) {
    const std::string& text = member->GetString();
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  return 0;
}

}  // namespace engine::sdkjson
