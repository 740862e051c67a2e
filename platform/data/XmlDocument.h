#pragma once
// An XML document tree. Parsing never throws: a failure leaves an empty document with a message.
// Document type declarations are skipped, never processed, and only the predefined and
// numeric entities are expanded, so outside input cannot pull in external entities.
// (The parser is lenient past that: unknown entities stay as text, a repeated attribute is kept.)
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/XmlElement.h"

namespace engine {

class XmlDocument {
 public:
  XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  ~XmlDocument();

  [[nodiscard]] static XmlDocument Parse(std::string_view text);

  bool Ok() const { return mError.empty(); }
  // Why parsing failed; empty after a successful parse.
  const std::string& Error() const { return mError; }

  // The document element; invalid when there is none.
  XmlElement Root() const;
  // Replaces the whole content with one new document element.
  XmlElement CreateRoot(std::string_view name);

  // The document as UTF-8 XML text with a declaration, compact or indented.
  std::string ToString(bool indented = false) const;

 private:
  std::unique_ptr<pugi::xml_document> mDocument;
  std::string mError;
};

}  // namespace engine
