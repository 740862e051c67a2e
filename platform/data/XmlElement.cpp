/*
 * Wraps a pugixml node to look up, read and change one element. The handle owns nothing: copies
 * refer to the same node in the document's tree, so a change through one shows in the others.
 * Lookups pass on element nodes only, and pugixml answers calls on a null node with empty results,
 * so a chain of lookups through a missing child ends in an invalid handle.
 */
#include "platform/data/XmlElement.h"

#include "platform/data/XmlWriterText.h"
#include "platform/log/Debug.h"

namespace engine {

namespace {

bool IsText(pugi::xml_node node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

// Walks the subtree without recursion: outside documents may nest arbitrarily deep.
void AppendText(pugi::xml_node root, std::string& out) {
  // Goes down to the first child where there is one, otherwise to the next sibling, climbing until
  // a parent has one. For "x", an element holding "y", then "z", it yields "xyz". Reaching root
  // again ends the walk, so root's own siblings are not visited.
  pugi::xml_node node = root.first_child();
  while (node) {
    if (IsText(node)) out += node.value();
    if (node.type() == pugi::node_element && node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != root && !node.next_sibling()) node = node.parent();
    if (node == root) break;
    node = node.next_sibling();
  }
}

}  // namespace

XmlElement::XmlElement(pugi::xml_node node) : mNode(node) {}

bool XmlElement::IsValid() const { return mNode.type() == pugi::node_element; }

std::string XmlElement::Name() const { return mNode.name(); }

XmlElement XmlElement::Child(std::string_view name) const {
  const std::string key(name);  // the named range keeps a pointer to it
  for (pugi::xml_node child : mNode.children(key.c_str())) {
    // Processing instructions carry names too, so a matching name alone does not make an element.
    if (child.type() == pugi::node_element) return XmlElement(child);
  }
  return XmlElement();
}

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> result;
  for (pugi::xml_node child : mNode.children()) {
    if (child.type() == pugi::node_element) result.emplace_back(child);
  }
  return result;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
  std::vector<XmlElement> result;
  const std::string key(name);
  for (pugi::xml_node child : mNode.children(key.c_str())) {
    if (child.type() == pugi::node_element) result.emplace_back(child);
  }
  return result;
}

std::vector<XmlElement> XmlElement::SelectNodes(std::string_view path) const {
  std::vector<XmlElement> result;
  if (!IsValid()) return result;
  try {
    for (const pugi::xpath_node& found : mNode.select_nodes(std::string(path).c_str())) {
      // An XPath can also match attributes or text; an attribute match has a null node() and is
      // dropped here.
      if (found.node().type() == pugi::node_element) result.emplace_back(found.node());
    }
  } catch (const pugi::xpath_exception& error) {
    Debug::LogError(std::string("XML path error: ") + error.what() + " in " + std::string(path));
  }
  return result;
}

std::string XmlElement::InnerText() const {
  std::string text;
  AppendText(mNode, text);
  return text;
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
  pugi::xml_attribute attribute = mNode.attribute(std::string(name).c_str());
  // Keeps a missing attribute apart from one that is present but empty, which gives an empty
  // string.
  if (!attribute) return std::nullopt;
  return std::string(attribute.value());
}

std::string XmlElement::OuterXml() const {
  XmlWriterText writer;
  if (IsValid()) mNode.print(writer, "", pugi::format_raw);
  return writer.Text();
}

XmlElement XmlElement::AppendChild(std::string_view name) {
  return XmlElement(mNode.append_child(std::string(name).c_str()));
}

void XmlElement::SetInnerText(std::string_view text) {
  while (mNode.first_child()) mNode.remove_child(mNode.first_child());
  // The text is stored as given and escaped when written out, so callers must not escape it
  // themselves.
  mNode.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value) {
  std::string key(name);
  pugi::xml_attribute attribute = mNode.attribute(key.c_str());
  // Appending only when the lookup fails keeps a repeated call from adding a second attribute of
  // the same name.
  if (!attribute) attribute = mNode.append_attribute(key.c_str());
  attribute.set_value(std::string(value).c_str());
}

}  // namespace engine
