/*
 * Checks the XML document type in both directions: parsing text and walking it through element
 * handles, and building a tree and writing it out. A lookup that finds nothing gives an empty
 * handle that can still be queried, so calls chain without checks between them. Parse failures
 * show through Ok and Error, with an empty root. Further tests cover entity handling, very deep
 * nesting and a leading byte-order mark.
 */
#include "platform/data/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

using engine::XmlDocument;
using engine::XmlElement;

// GameServer mixes its own text with a child element, and the first Notice mixes an entity with a
// CDATA section; the line breaks and indentation add whitespace between elements.
constexpr const char* kConfig =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Config>\n"
    "  <GameServer>http://a<Android>http://b</Android></GameServer>\n"
    "  <Notice id=\"7\">Hello &amp; <![CDATA[<welcome>]]></Notice>\n"
    "  <Notice id=\"8\"/>\n"
    "</Config>\n";

TEST(XmlDocumentTest, ChildLookupAttributesAndInnerText) {
  XmlDocument document = XmlDocument::Parse(kConfig);
  ASSERT_TRUE(document.Ok()) << document.Error();
  XmlElement root = document.Root();
  EXPECT_EQ(root.Name(), "Config");

  XmlElement server = root.Child("GameServer");
  ASSERT_TRUE(server);
  // Inner text joins the element's own text with that of its descendants in document order, hence
  // the two addresses run together.
  EXPECT_EQ(server.InnerText(), "http://ahttp://b");
  EXPECT_EQ(server.Child("Android").InnerText(), "http://b");
  EXPECT_FALSE(server.Child("IPhonePlayer"));
  // Child on an empty handle gives another empty handle, so a missing step in a chain needs no
  // separate check.
  EXPECT_FALSE(root.Child("Missing").Child("Deeper"));

  std::vector<XmlElement> notices = root.Children("Notice");
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].InnerText(), "Hello & <welcome>");
  EXPECT_EQ(notices[0].Attribute("id"), "7");
  EXPECT_EQ(notices[1].Attribute("missing"), std::nullopt);
  // One GameServer and two Notice elements; the whitespace between them does not count as
  // children.
  EXPECT_EQ(root.Children().size(), 3u);
}

TEST(XmlDocumentTest, SelectNodesByPathAndMalformedPathGivesNone) {
  XmlDocument document = XmlDocument::Parse(kConfig);
  EXPECT_EQ(document.Root().SelectNodes("Notice").size(), 2u);
  EXPECT_EQ(document.Root().SelectNodes("GameServer/Android").size(), 1u);
  EXPECT_TRUE(document.Root().SelectNodes("Notice[").empty());
}

TEST(XmlDocumentTest, BuiltDocumentSerialisesAndParsesBack) {
  XmlDocument document;
  XmlElement root = document.CreateRoot("ArrayOfItem");
  XmlElement item = root.AppendChild("Item");
  item.SetAttribute("kind", "a\"b");
  item.AppendChild("Key").SetInnerText("x < y & z");
  root.AppendChild("Empty");

  std::string text = document.ToString();
  EXPECT_EQ(text.find('\n'), std::string::npos) << "compact output is one line: " << text;
  // Quotes are escaped in the attribute value, and the less-than and ampersand signs in the text.
  // An element without content is written in the short form.
  EXPECT_EQ(root.OuterXml(), "<ArrayOfItem><Item kind=\"a&quot;b\"><Key>x &lt; y &amp; z</Key></Item><Empty/></ArrayOfItem>");

  XmlDocument back = XmlDocument::Parse(text);
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_EQ(back.Root().Child("Item").Child("Key").InnerText(), "x < y & z");
  EXPECT_EQ(back.Root().Child("Item").Attribute("kind"), "a\"b");
  // The indented form must parse back to the same compact XML, so whitespace added for layout may
  // not turn into content.
  EXPECT_EQ(XmlDocument::Parse(document.ToString(true)).Root().OuterXml(), root.OuterXml());
}

TEST(XmlDocumentTest, MalformedInputGivesAMessageAndAnEmptyDocument) {
  // Covers blank input, unclosed and mismatched tags, bare text, and more than one root, including
  // a second root that follows stray text and a comment.
  for (const char* text : {"", "   ", "<a>", "<a></b>", "not xml", "<a/><b/>", "<a/>text<!-- c --><b/>"}) {
    XmlDocument document = XmlDocument::Parse(text);
    EXPECT_FALSE(document.Ok()) << text;
    EXPECT_FALSE(document.Error().empty()) << text;
    EXPECT_FALSE(document.Root()) << text;
    EXPECT_EQ(document.Root().InnerText(), "");
    EXPECT_FALSE(document.Root().Child("a"));
  }
}

TEST(XmlDocumentTest, DocumentTypeDeclarationIsNotProcessed) {
  // An internal entity and an external one: neither may be expanded.
  const char* text =
      "<!DOCTYPE r [<!ENTITY inner \"boom\"><!ENTITY outer SYSTEM \"file:///etc/passwd\">]>"
      "<r><a>&inner;</a><b>&outer;</b></r>";
  XmlDocument document = XmlDocument::Parse(text);
  ASSERT_TRUE(document.Ok()) << document.Error();
  // The reference stays as literal text, so neither the declared value nor the contents of the
  // external file reach the document.
  EXPECT_EQ(document.Root().Child("a").InnerText(), "&inner;");
  EXPECT_EQ(document.Root().Child("b").InnerText(), "&outer;");
  EXPECT_EQ(document.ToString().find("DOCTYPE"), std::string::npos);
}

TEST(XmlDocumentTest, DeepNestingIsWalkedWithoutRecursion) {
  // At 200000 levels, a parser, writer or destructor using one stack frame per level could exhaust
  // the stack.
  constexpr int kDepth = 200000;
  std::string text;
  for (int i = 0; i < kDepth; ++i) text += "<a>";
  text += "x";
  for (int i = 0; i < kDepth; ++i) text += "</a>";
  XmlDocument document = XmlDocument::Parse(text);
  ASSERT_TRUE(document.Ok()) << document.Error();
  EXPECT_EQ(document.Root().InnerText(), "x");
  // The sizes match because the innermost element holds "x", so no element is shortened to the
  // empty form.
  EXPECT_EQ(document.Root().OuterXml().size(), text.size());
}

TEST(XmlDocumentTest, ByteOrderMarkIsAccepted) {
  XmlDocument document = XmlDocument::Parse("\xEF\xBB\xBF<a>\xC3\xA9</a>");
  ASSERT_TRUE(document.Ok()) << document.Error();
  EXPECT_EQ(document.Root().InnerText(), "\xC3\xA9");
}

}  // namespace
