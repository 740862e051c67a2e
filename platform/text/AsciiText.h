#pragma once
// ASCII-only text helpers: no locale takes part, bytes past 0x7F pass through unchanged.
#include <string>
#include <string_view>

namespace engine::text {

// The whitespace of XML: space, tab, carriage return, line feed.
inline constexpr std::string_view kXmlSpace = " \t\r\n";
// The whitespace of std::isspace in the C locale: kXmlSpace plus form feed and vertical tab.
inline constexpr std::string_view kCSpace = " \t\r\n\f\v";

// The text without the given characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters = kXmlSpace);
// The text without the given characters at its end.
std::string_view TrimEnd(std::string_view text, std::string_view characters = kXmlSpace);

// 'A'..'Z' become 'a'..'z'; every other byte stays as it is.
std::string AsciiLower(std::string_view text);

}  // namespace engine::text
