/*
 * Parses the whole text in the constructor and flattens the tree into mNodes, a list of start,
 * text and end entries in document order. Reading is then just moving mIndex along that list, and
 * the accessors answer from Current. The checked reads first settle on a content node, compare it
 * with what is expected, and step past what they consumed. The first mismatch fills mError, after
 * which Read refuses to move and Current gives an empty node.
 */
#include "platform/data/XmlReader.h"

#include "platform/data/XmlElement.h"
#include "platform/data/XmlParse.h"

namespace engine {

namespace {

bool IsText(pugi::xml_node node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

// An element written with separate start and end tags but nothing between them counts as empty
// too.
bool HasContent(pugi::xml_node element) {
  for (pugi::xml_node child : element.children()) {
    if (IsText(child) || child.type() == pugi::node_element) return true;
  }
  return false;
}

}  // namespace

XmlReader::XmlReader(std::string_view text) : mDocument(std::make_unique<pugi::xml_document>()) {
  mError = ParseXml(*mDocument, text);
  if (!mError.empty()) return;
  Collect(mDocument->document_element());
}

XmlReader::~XmlReader() = default;

// Flattens the tree with an explicit stack of open elements: outside documents may nest
// arbitrarily deep.
void XmlReader::Collect(pugi::xml_node root) {
  // start is an index, not a pointer, because mNodes may reallocate as it grows.
  struct Open {
    pugi::xml_node element;
    std::size_t start;
  };
  std::vector<Open> open;
  auto startElement = [&](pugi::xml_node element) {
    int depth = static_cast<int>(open.size());
    mNodes.push_back({XmlNodeType::Element, element.name(), {}, depth, !HasContent(element), 0, element});
    // An empty element gets no EndElement entry, so its next is simply the entry after it.
    if (mNodes.back().isEmpty) {
      mNodes.back().next = mNodes.size();
      return;
    }
    open.push_back({element, mNodes.size() - 1});
  };
  auto addText = [&](pugi::xml_node text) {
    // Adjacent text and CDATA sections read as one text node.
    if (mNodes.back().type == XmlNodeType::Text) {
      mNodes.back().value += text.value();
    } else {
      mNodes.push_back({XmlNodeType::Text, {}, text.value(), static_cast<int>(open.size()), false, 0, {}});
    }
  };

  startElement(root);
  pugi::xml_node node = open.empty() ? pugi::xml_node() : root.first_child();
  while (!open.empty()) {
    if (node) {
      pugi::xml_node next = node.next_sibling();
      if (node.type() == pugi::node_element) {
        startElement(node);
        // Goes down only if the element was just pushed; an empty one was not, and the walk moves
        // on to its sibling.
        if (!open.empty() && open.back().element == node) next = node.first_child();
      } else if (IsText(node)) {
        addText(node);
      }
      node = next;
      continue;
    }
    // The open element has no more children: close it and go on after it.
    Open closing = open.back();
    // Popped before the end entry is added, so that the end has the same depth as its start.
    open.pop_back();
    mNodes.push_back({XmlNodeType::EndElement, closing.element.name(), {}, static_cast<int>(open.size()), false, 0,
                      closing.element});
    // Points one past the end entry. If a holds b and b holds a text, the entries are a, b, text,
    // end of b, end of a, and next is 4 for b and 5 for a.
    mNodes[closing.start].next = mNodes.size();
    node = closing.element.next_sibling();
  }
}

const XmlReader::Node& XmlReader::Current() const {
  // A static node lets the accessors return references even before the first Read, at the end or
  // after an error.
  static const Node kNone;
  if (!mStarted || mIndex >= mNodes.size() || !Ok()) return kNone;
  return mNodes[mIndex];
}

bool XmlReader::Fail(std::string message) {
  // Keeps the first message; later failures mostly follow from it.
  if (Ok()) mError = std::move(message);
  return false;
}

bool XmlReader::Read() {
  if (!Ok()) return false;
  // The first call lands on entry 0 without stepping. At the end mIndex stays at the list's size.
  if (!mStarted) {
    mStarted = true;
  } else if (mIndex < mNodes.size()) {
    ++mIndex;
  }
  return mIndex < mNodes.size();
}

XmlNodeType XmlReader::MoveToContent() {
  // Skips text made of whitespace alone; other text stops the reader and is reported as Text.
  if (!mStarted) Read();
  while (Ok() && mIndex < mNodes.size() && mNodes[mIndex].type == XmlNodeType::Text &&
         mNodes[mIndex].value.find_first_not_of(" \t\r\n") == std::string::npos) {
    Read();
  }
  return NodeType();
}

XmlNodeType XmlReader::NodeType() const { return Current().type; }
const std::string& XmlReader::Name() const { return Current().name; }
const std::string& XmlReader::Value() const { return Current().value; }
bool XmlReader::IsEmptyElement() const { return Current().isEmpty; }
int XmlReader::Depth() const { return Current().depth; }

bool XmlReader::IsStartElement(std::string_view name) {
  return MoveToContent() == XmlNodeType::Element && (name.empty() || Name() == name);
}

bool XmlReader::ReadStartElement(std::string_view name) {
  if (!IsStartElement(name)) {
    return Fail("Expected start of element \"" + std::string(name) + "\", found \"" + Name() + "\"");
  }
  // An empty element has no end entry, so callers must check IsEmptyElement beforehand and not
  // pair this with ReadEndElement in that case.
  Read();
  return true;
}

bool XmlReader::ReadEndElement() {
  if (MoveToContent() != XmlNodeType::EndElement) return Fail("Expected an end element, found \"" + Name() + "\"");
  Read();
  return true;
}

std::string XmlReader::ReadElementString(std::string_view name) {
  if (!IsStartElement(name)) {
    Fail("Expected element \"" + std::string(name) + "\", found \"" + Name() + "\"");
    return {};
  }
  if (IsEmptyElement()) {
    Read();
    return {};
  }
  Read();
  std::string text;
  if (NodeType() == XmlNodeType::Text) {
    text = Value();
    Read();
  }
  // Neighbouring text was merged into one entry, so anything but the end here is a child element.
  if (NodeType() != XmlNodeType::EndElement) {
    Fail("Element \"" + std::string(name) + "\" holds more than text");
    return {};
  }
  Read();
  return text;
}

std::string XmlReader::ReadOuterXml() {
  if (MoveToContent() != XmlNodeType::Element) return {};
  // Must be taken before Skip, which changes what Current gives.
  std::string xml = XmlElement(Current().element).OuterXml();
  Skip();
  return xml;
}

void XmlReader::Skip() {
  // Before the first Read there is no current node to pass, so this only moves onto the first one.
  if (!mStarted) {
    Read();
    return;
  }
  if (!Ok() || mIndex >= mNodes.size()) return;
  if (mNodes[mIndex].type == XmlNodeType::Element) {
    mIndex = mNodes[mIndex].next;
  } else {
    ++mIndex;
  }
}

}  // namespace engine
