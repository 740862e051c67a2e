/*
 * Checks the forward-only XML reader, both node by node and through the helpers that consume whole
 * elements. ReadMap combines those helpers to load a stored dictionary, and several tests run it
 * on good, empty and wrong input. Each helper leaves the reader just after what it consumed, so
 * calls must follow the document's order. Once the reader has failed, later reads give false or
 * empty results.
 */
#include "platform/data/XmlReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/data/XmlValueForm.h"

namespace {

using engine::XmlNodeType;
using engine::XmlReader;

// The map layout the settings store keeps: Item elements with one serialised Key and Value.
std::map<std::string, std::string> ReadMap(XmlReader& reader) {
  // Expects the reader at or before the root element, and leaves it after the root on success. On
  // failure it returns the pairs completed so far, so callers must check Ok to tell a short map
  // from a broken one.
  std::map<std::string, std::string> map;
  reader.MoveToContent();
  // An empty element has no end node, so a single Read passes it; going on to ReadEndElement would
  // fail.
  if (reader.IsEmptyElement()) {
    reader.Read();
    return map;
  }
  reader.Read();
  // Stops at the root's end tag, or as soon as the reader fails, since a failed reader would not
  // reach that tag.
  while (reader.MoveToContent() != XmlNodeType::EndElement && reader.Ok()) {
    reader.ReadStartElement("Item");
    reader.ReadStartElement("Key");
    // ReadOuterXml returns the inner element, such as <string>PlayerData</string>, and moves past
    // it, so the next call closes Key.
    auto key = engine::XmlValueForm::ReadString(reader.ReadOuterXml());
    reader.ReadEndElement();
    reader.ReadStartElement("Value");
    auto value = engine::XmlValueForm::ReadString(reader.ReadOuterXml());
    reader.ReadEndElement();
    reader.ReadEndElement();
    // Checked before storing, so a half-read item does not enter the map.
    if (!reader.Ok() || !key || !value) break;
    map[*key] = *value;
  }
  reader.ReadEndElement();
  return map;
}

TEST(XmlReaderTest, WalksElementsTextAndEnds) {
  XmlReader reader("<?xml version=\"1.0\"?><!-- note --><a><b>x<![CDATA[y]]></b><c/></a>");
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  struct Step {
    XmlNodeType type;
    const char* name;
    const char* value;
    int depth;
    bool empty;
  };
  // The declaration and the comment give no nodes, and text next to CDATA arrives as one node,
  // "xy". An end node has the depth of its start, and the empty c has no end node.
  const Step steps[] = {
      {XmlNodeType::Element, "a", "", 0, false},   {XmlNodeType::Element, "b", "", 1, false},
      {XmlNodeType::Text, "", "xy", 2, false},     {XmlNodeType::EndElement, "b", "", 1, false},
      {XmlNodeType::Element, "c", "", 1, true},    {XmlNodeType::EndElement, "a", "", 0, false},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.NodeType(), step.type);
    EXPECT_EQ(reader.Name(), step.name);
    EXPECT_EQ(reader.Value(), step.value);
    EXPECT_EQ(reader.Depth(), step.depth);
    EXPECT_EQ(reader.IsEmptyElement(), step.empty);
  }
  EXPECT_FALSE(reader.Read());
  EXPECT_EQ(reader.NodeType(), XmlNodeType::None);
}

TEST(XmlReaderTest, ReadsTheStoredMapLayout) {
  // The stored value is itself XML in escaped form; reading removes one layer of escaping and
  // gives <int>5</int> as plain text.
  XmlReader reader(
      "<dictionary><Item><Key><string>PlayerData</string></Key><Value><string>&lt;int&gt;5&lt;/int&gt;</string></Value></Item>"
      "<Item><Key><string>blank</string></Key><Value><string /></Value></Item></dictionary>");
  std::map<std::string, std::string> map = ReadMap(reader);
  EXPECT_TRUE(reader.Ok()) << reader.Error();
  EXPECT_EQ(map, (std::map<std::string, std::string>{{"PlayerData", "<int>5</int>"}, {"blank", ""}}));
  EXPECT_FALSE(reader.Read());
}

TEST(XmlReaderTest, EmptyRootReadsAsEmptyMap) {
  // Both spellings count as empty elements, so both take the early return in ReadMap.
  for (const char* text : {"<dictionary />", "<dictionary></dictionary>"}) {
    XmlReader reader(text);
    EXPECT_TRUE(ReadMap(reader).empty()) << text;
    EXPECT_TRUE(reader.Ok()) << text << ": " << reader.Error();
  }
}

TEST(XmlReaderTest, UnexpectedElementStopsWithAMessage) {
  // Entry stands where ReadMap requires Item, so the error names the expected element and the
  // reader stays failed.
  XmlReader reader("<dictionary><Entry><Key/></Entry></dictionary>");
  EXPECT_TRUE(ReadMap(reader).empty());
  EXPECT_FALSE(reader.Ok());
  EXPECT_NE(reader.Error().find("Item"), std::string::npos) << reader.Error();
  EXPECT_FALSE(reader.Read());
}

TEST(XmlReaderTest, ElementStringAndSkip) {
  XmlReader reader("<r><skip><deep>1</deep></skip><name> spaced </name><none/><after/></r>");
  ASSERT_TRUE(reader.ReadStartElement("r"));
  ASSERT_TRUE(reader.IsStartElement("skip"));
  // Passes the whole skip element, nested content included, and stops at name.
  reader.Skip();
  EXPECT_EQ(reader.ReadElementString("name"), " spaced ");
  EXPECT_EQ(reader.ReadElementString("none"), "");
  EXPECT_TRUE(reader.IsStartElement("after"));
  // Reading the last child also moves past it, leaving the reader on the end tag of r for the next
  // call.
  EXPECT_EQ(reader.ReadOuterXml(), "<after/>");
  EXPECT_TRUE(reader.ReadEndElement());
  EXPECT_TRUE(reader.Ok()) << reader.Error();
}

TEST(XmlReaderTest, DeepNestingReadsThrough) {
  constexpr int kDepth = 200000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  XmlReader reader(text);
  ASSERT_TRUE(reader.Ok()) << reader.Error();
  int nodes = 0;
  int deepest = 0;
  while (reader.Read()) {
    ++nodes;
    deepest = std::max(deepest, reader.Depth());
  }
  // 200000 start nodes plus 199999 end nodes make 399999. Depth counts from 0, so the deepest node
  // is at 199999.
  EXPECT_EQ(nodes, 2 * kDepth - 1) << "the innermost element is empty and has no end node";
  EXPECT_EQ(deepest, kDepth - 1);
}

TEST(XmlReaderTest, MalformedTextReadsNothing) {
  // The mismatched end tag is found when the reader is constructed, so not even the leading r can
  // be read.
  XmlReader reader("<r><a></r>");
  EXPECT_FALSE(XmlReader("<a/><b/>").Ok());
  EXPECT_FALSE(reader.Ok());
  EXPECT_FALSE(reader.Read());
  EXPECT_FALSE(reader.ReadStartElement("r"));
  EXPECT_EQ(reader.ReadElementString("r"), "");
  EXPECT_EQ(reader.ReadOuterXml(), "");
}

}  // namespace
