#pragma once
// A handle on one element of an XmlDocument; it stays valid while the document lives.
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlElement {
 public:
  XmlElement() = default;
  explicit XmlElement(pugi::xml_node node);

  // False for the handle a failed lookup gives.
  bool IsValid() const;
  explicit operator bool() const { return IsValid(); }

  std::string Name() const;
  // First child element with this name; an invalid handle when there is none.
  XmlElement Child(std::string_view name) const;
  std::vector<XmlElement> Children() const;
  std::vector<XmlElement> Children(std::string_view name) const;
  // Elements matching an XPath below this one; a malformed path gives none (logged).
  std::vector<XmlElement> SelectNodes(std::string_view path) const;

  // The text of every text node below this element, in document order.
  std::string InnerText() const;
  std::optional<std::string> Attribute(std::string_view name) const;
  // This element and everything below it as compact XML text.
  std::string OuterXml() const;

  XmlElement AppendChild(std::string_view name);
  // Replaces every child with one text node.
  void SetInnerText(std::string_view text);
  void SetAttribute(std::string_view name, std::string_view value);

 private:
  pugi::xml_node mNode;
};

}  // namespace engine
