/*
 * Turns maps and single typed values into XML text and back, comparing both the exact text and the
 * values recovered. Input that does not fit must give no result: for a map an error text is filled
 * in, while for a single value an error is logged. The refusal tests therefore capture the log
 * while they run.
 */
#include "core/storage/XmlDictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StorageTestSupport.h"

namespace {

using vh::XmlDictionary;
using vh::XmlValue;
using TextMap = XmlDictionary<std::string, std::string>;

TEST(XmlDictionary, RoundTripsTextsThatNeedEscapingAndEmptyMaps) {
  TextMap map;
  map["plain"] = "value";
  map["markup <&>\"'"] = "<string>inner</string>";
  // XML parsers turn a raw carriage return and line feed into a line feed alone, so this value
  // survives only if the writer escapes the carriage return.
  map[" spaced "] = "  \n\ttabs and lines\r\n";
  map[""] = "";
  std::string error;
  auto back = TextMap::FromXmlText(map.ToXmlText(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, map);

  std::string empty = TextMap().ToXmlText();
  EXPECT_EQ(empty.find("Item"), std::string::npos);
  auto emptyBack = TextMap::FromXmlText(empty, error);
  ASSERT_TRUE(emptyBack);
  EXPECT_TRUE(emptyBack->empty());
}

TEST(XmlDictionary, WritesItemKeyValueLayout) {
  TextMap map{{"k", "v"}};
  EXPECT_EQ(map.ToXmlText(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><XmlDictionary><Item><Key><string>k</string></Key>"
            "<Value><string>v</string></Value></Item></XmlDictionary>");
  XmlDictionary<std::int32_t, std::int32_t> counts{{7, -3}};
  std::string error;
  auto back = XmlDictionary<std::int32_t, std::int32_t>::FromXmlText(counts.ToXmlText(), error);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->at(7), -3);
}

TEST(XmlDictionary, RefusesRepeatedKeysAndBadLayoutAsAWhole) {
  // A valid item stands first in several cases, so returning the entries read before the fault
  // would fail the test. The cases are a repeated key, a foreign element, an absent value, a key
  // of the wrong type, an unclosed root and empty text.
  const std::string item = "<Item><Key><string>a</string></Key><Value><string>1</string></Value></Item>";
  const std::string cases[] = {
      "<XmlDictionary>" + item + item + "</XmlDictionary>",
      "<XmlDictionary>" + item + "<Other/></XmlDictionary>",
      "<XmlDictionary><Item><Key><string>a</string></Key></Item></XmlDictionary>",
      "<XmlDictionary><Item><Key><int>1</int></Key><Value><string>1</string></Value></Item></XmlDictionary>",
      "<XmlDictionary>" + item,
      "",
  };
  storagetest::ScopedLogCapture log;
  for (const std::string& xml : cases) {
    std::string error;
    EXPECT_FALSE(TextMap::FromXmlText(xml, error)) << xml;
    EXPECT_FALSE(error.empty()) << xml;
  }
}

TEST(XmlDictionary, NeverExpandsEntitiesDeclaredInTheText) {
  const std::string xml =
      "<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><XmlDictionary><Item><Key><string>&x;</string>"
      "</Key><Value><string>1</string></Value></Item></XmlDictionary>";
  std::string error;
  auto map = TextMap::FromXmlText(xml, error);
  ASSERT_TRUE(map) << error;
  // The reference comes back as its own three characters; expanding it would put the content of
  // the named file into the key.
  EXPECT_EQ(map->begin()->first, "&x;");
}

TEST(XmlValue, TypedFormsRoundTripAndRejectOtherTypes) {
  EXPECT_EQ(XmlValue<std::string>::ToXml("a<b"), "<string>a&lt;b</string>");
  EXPECT_EQ(XmlValue<std::int32_t>::ToXml(-42), "<int>-42</int>");
  EXPECT_EQ(XmlValue<std::uint32_t>::ToXml(4000000000u), "<unsignedInt>4000000000</unsignedInt>");
  EXPECT_EQ(XmlValue<bool>::ToXml(true), "<boolean>true</boolean>");
  // Writes the short decimal form, not the longer 0.100000001 that the nearest float would show
  // with more digits.
  EXPECT_EQ(XmlValue<float>::ToXml(0.1f), "<float>0.1</float>");
  EXPECT_EQ(XmlValue<std::string>::FromXml("<string/>").value(), "");
  EXPECT_EQ(XmlValue<float>::FromXml(XmlValue<float>::ToXml(3.14159f)).value(), 3.14159f);
  EXPECT_TRUE(std::isinf(XmlValue<float>::FromXml("<float>-INF</float>").value()));
  EXPECT_EQ(XmlValue<std::int32_t>::FromXml("<int> 12 </int>").value(), 12);

  storagetest::ScopedLogCapture log;
  EXPECT_FALSE(XmlValue<std::int32_t>::FromXml("<string>12</string>"));
  EXPECT_FALSE(XmlValue<std::int32_t>::FromXml("<int>12x</int>"));
  EXPECT_FALSE(XmlValue<std::int32_t>::FromXml("<int>99999999999</int>"));
  EXPECT_FALSE(XmlValue<std::uint32_t>::FromXml("<unsignedInt>-1</unsignedInt>"));
  EXPECT_FALSE(XmlValue<bool>::FromXml("<boolean>yes</boolean>"));
  EXPECT_FALSE(XmlValue<std::string>::FromXml("<string>unclosed"));
  // Six refusals must log six error lines in total, so a value that fails quietly or logs twice
  // breaks the count.
  EXPECT_EQ(log.Log().errors.size(), 6u);
}

}  // namespace
