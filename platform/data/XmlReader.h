#pragma once
// A forward-only reader over the nodes of an XML text: elements, their ends and text.
// Mismatches are not thrown: the reader stops and keeps a message in Error().
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class XmlNodeType { None, Element, Text, EndElement };

class XmlReader {
 public:
  explicit XmlReader(std::string_view text);
  ~XmlReader();
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  bool Ok() const { return mError.empty(); }
  const std::string& Error() const { return mError; }

  // Moves to the next node; false at the end of the document or after an error.
  bool Read();
  // Stays on a start or end element, else reads on to the next one. None at the end.
  XmlNodeType MoveToContent();

  XmlNodeType NodeType() const;
  const std::string& Name() const;
  const std::string& Value() const;
  // True for a start element with nothing inside it.
  bool IsEmptyElement() const;
  int Depth() const;

  // Whether the content node here is a start element (with this name, when one is given).
  bool IsStartElement(std::string_view name = {});
  // Checks that the content node is the named start element and reads past it.
  bool ReadStartElement(std::string_view name);
  bool ReadEndElement();
  // The text inside the simple element here (empty for an empty element); reads past its end.
  std::string ReadElementString(std::string_view name);
  // The element here, everything inside it included, as XML text; reads past it.
  std::string ReadOuterXml();
  // Reads past the element here, or past the current node.
  void Skip();

 private:
  struct Node {
    XmlNodeType type = XmlNodeType::None;
    std::string name;
    std::string value;
    int depth = 0;
    bool isEmpty = false;
    std::size_t next = 0;  // index of the node after this element as a whole
    pugi::xml_node element;
  };

  const Node& Current() const;
  bool Fail(std::string message);
  void Collect(pugi::xml_node root);

  std::unique_ptr<pugi::xml_document> mDocument;
  std::vector<Node> mNodes;
  std::size_t mIndex = 0;
  bool mStarted = false;
  std::string mError;
};

}  // namespace engine
