/*
 * Checks how XmlUtility picks a platform's value out of an XML element: the child named after the
 * platform first, then the element's own inner text, then the caller's default. Both tests parse
 * the same kConfig text, one asking about an element directly, the other going through path
 * lookups from the root.
 */
#include "core/storage/XmlUtility.h"

#include <gtest/gtest.h>

#include "platform/data/XmlDocument.h"

namespace {

using vh::XmlUtility;

constexpr const char* kConfig =
    "<Config>"
    "<Server><Default>http://d</Default><Android>http://a</Android></Server>"
    "<Plain>text</Plain>"
    "<Empty></Empty>"
    "<OtherOnly><iOS>i</iOS></OtherOnly>"
    "<List><Item>one</Item><Item><Android>two</Android></Item><Item></Item><Item>four</Item></List>"
    "</Config>";

TEST(XmlUtility, PlatformChildWinsThenOwnTextThenTheDefault) {
  engine::XmlDocument document = engine::XmlDocument::Parse(kConfig);
  engine::XmlElement root = document.Root();
  struct Case {
    const char* element;
    bool found;
    const char* value;
  };
  // Empty has neither an Android child nor text, so the call answers false and still fills value
  // with the default. OtherOnly has just an iOS child, whose text "i" counts as its inner text.
  for (const Case& c : {Case{"Server", true, "http://a"}, Case{"Plain", true, "text"}, Case{"Empty", false, "def"},
                        Case{"OtherOnly", true, "i"}}) {
    std::string value;
    EXPECT_EQ(XmlUtility::GetPlatformValue("Android", root.Child(c.element), "def", value), c.found) << c.element;
    EXPECT_EQ(value, c.value) << c.element;
    EXPECT_EQ(XmlUtility::HasPlatformValue("Android", root.Child(c.element)), c.found) << c.element;
  }
  std::string value;
  EXPECT_TRUE(XmlUtility::GetPlatformValue("iOS", root.Child("Server"), "def", value));
  EXPECT_EQ(value, "http://dhttp://a");  // no iOS child: the element's whole inner text
}

TEST(XmlUtility, PathLookupsTakeTheFirstMatchOrEveryMatchWithAValue) {
  engine::XmlDocument document = engine::XmlDocument::Parse(kConfig);
  engine::XmlElement root = document.Root();
  EXPECT_EQ(XmlUtility::GetValue("Android", root, "Server", "def"), "http://a");
  EXPECT_EQ(XmlUtility::GetValue("Android", root, "Missing", "def"), "def");
  EXPECT_EQ(XmlUtility::GetValue("Android", root, "Empty", "def"), "def");
  // The third Item is empty and adds no entry, not even an empty string, so four elements give
  // three values.
  EXPECT_EQ(XmlUtility::GetValues("Android", root, "List/Item"), (std::vector<std::string>{"one", "two", "four"}));
  EXPECT_TRUE(XmlUtility::GetValues("Android", root, "Nothing/Here").empty());
}

}  // namespace
