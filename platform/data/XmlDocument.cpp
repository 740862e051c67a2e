/*
 * Owns a pugixml tree and hands out XmlElement handles into it; parsing goes through ParseXml,
 * whose message decides Ok.
 */
#include "platform/data/XmlDocument.h"

#include "platform/data/XmlParse.h"
#include "platform/data/XmlWriterText.h"

namespace engine {

XmlDocument::XmlDocument() : mDocument(std::make_unique<pugi::xml_document>()) {}
// The tree lives on the heap, so handles survive a move. The source is left without a tree and
// must be assigned again before use.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::Parse(std::string_view text) {
  XmlDocument document;
  document.mError = ParseXml(*document.mDocument, text);
  return document;
}

XmlElement XmlDocument::Root() const { return XmlElement(mDocument->document_element()); }

XmlElement XmlDocument::CreateRoot(std::string_view name) {
  // Handles into the old tree are dead after this.
  mDocument->reset();
  mError.clear();
  return XmlElement(mDocument->append_child(std::string(name).c_str()));
}

std::string XmlDocument::ToString(bool indented) const {
  XmlWriterText writer;
  mDocument->save(writer, "  ", indented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
  return writer.Text();
}

}  // namespace engine
