/*
 * Turns setting texts into typed values. The three number parsers share ParseWhole, which lets
 * NumberBody strip and check the text and then demands that from_chars uses all of it;
 * ParseIntList runs SplitList and puts each entry through ParseInt32. A number text that does not
 * fit gives nothing, never a partial number.
 */
#include "core/config/SettingText.h"

#include <charconv>
#include <cmath>

#include "platform/text/AsciiText.h"

namespace vh::settingtext {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Trimmed text without a leading '+', which from_chars does not take; a lone sign is refused.
std::optional<std::string_view> NumberBody(std::string_view text) {
  text = engine::text::Trim(text, engine::text::kCSpace);
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // After a '+' no '-' is skipped, so "+-5" is refused, while "-5" is judged by its 5 and passed
  // on with its sign.
  const std::string_view digits = (!plus && !text.empty() && text.front() == '-') ? text.substr(1) : text;
  // A point may lead, as in ".5" for floats; this test also turns away "inf" and "nan".
  if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) return std::nullopt;
  return text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  const std::optional<std::string_view> body = NumberBody(text);
  if (!body) return std::nullopt;
  Number value{};
  const char* end = body->data() + body->size();
  const auto [ptr, error] = std::from_chars(body->data(), end, value);
  // "12a" stops before the end and "2147483648" overflows std::int32_t; both are refused.
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseWhole<std::int32_t>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseWhole<float>(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
    entries.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  // The rest after the last comma is always an entry, so "5," gives "5" and an empty one, which
  // makes ParseIntList refuse it.
  entries.emplace_back(text.substr(start));
  return entries;
}

std::optional<std::vector<std::int32_t>> ParseIntList(std::string_view text) {
  std::vector<std::int32_t> values;
  for (const std::string& entry : SplitList(text)) {
    const std::optional<std::int32_t> value = ParseInt32(entry);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace vh::settingtext
