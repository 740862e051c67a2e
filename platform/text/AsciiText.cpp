/*
 * Trims by searching for the outermost characters to keep, and lowers letters byte by byte.
 * Trimmed views point into the caller's text and must not outlive it.
 */
#include "platform/text/AsciiText.h"

namespace engine::text {

std::string_view Trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  // A kept character exists here, so the second search succeeds.
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  const std::size_t last = text.find_last_not_of(characters);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace engine::text
