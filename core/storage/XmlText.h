#pragma once
// pugixml settings shared by the stores: parsing keeps whitespace and line ends as written and
// never reads a document type declaration, so no entity from outside the text is expanded.
#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vh::xmltext {

inline constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata;

// The document's text without indentation; with the XML declaration when asked.
std::string Print(const pugi::xml_node& node, bool declaration);
// Parses a whole document; nothing when the markup is bad.
std::optional<pugi::xml_document> Parse(std::string_view text);

}  // namespace vh::xmltext
