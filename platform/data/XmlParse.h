#pragma once
// The one way every XML text is parsed.
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine {

// Loads the text into the document; the reason when it is not one well-formed element tree
// (the document is then empty), else an empty text.
std::string ParseXml(pugi::xml_document& document, std::string_view text);

}  // namespace engine
