#include "platform/data/XmlParse.h"

namespace engine {

namespace {

// Without parse_doctype a document type declaration is skipped unread, and pugixml expands
// only the predefined and numeric entities, so outside input can pull in no external entity.
// A text node that is an element's only child keeps its whitespace, as a stored text must.
constexpr unsigned int kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

}  // namespace

std::string ParseXml(pugi::xml_document& document, std::string_view text) {
  pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
  std::string error;
  if (!result) {
    error = std::string("XML parse error at offset ") + std::to_string(result.offset) + ": " + result.description();
  } else {
    for (pugi::xml_node node = document.document_element().next_sibling(); node; node = node.next_sibling()) {
      if (node.type() == pugi::node_element) error = "XML parse error: more than one root element";
    }
  }
  if (!error.empty()) document.reset();
  return error;
}

}  // namespace engine
