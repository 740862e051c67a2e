#pragma once
// Entries of a balance value list read as integers; nothing for a missing or unreadable entry.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vh {

template <class T = std::int64_t>
std::optional<T> SettingNumber(const std::vector<std::string>& list, std::size_t index) {
  if (index >= list.size()) return std::nullopt;
  const std::string& text = list[index];
  T value{};
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  while (begin < end && *begin == ' ') ++begin;
  const auto [next, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || next == begin) return std::nullopt;
  return value;
}

}  // namespace vh
