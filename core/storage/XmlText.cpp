/*
 * Converts between pugixml trees and UTF-8 text for the stores.
 */
#include "core/storage/XmlText.h"

#include <sstream>

namespace vh::xmltext {

std::string Print(const pugi::xml_node& node, bool declaration) {
  std::ostringstream out;
  if (declaration) out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  // The declaration is written by hand above, so pugixml is told to leave out its own; otherwise
  // printing a whole document could give two.
  node.print(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(out).str();
}

std::optional<pugi::xml_document> Parse(std::string_view text) {
  std::optional<pugi::xml_document> document(std::in_place);
  pugi::xml_parse_result result = document->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!result) return std::nullopt;
  return document;
}

}  // namespace vh::xmltext
