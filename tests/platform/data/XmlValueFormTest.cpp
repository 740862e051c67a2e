/*
 * Pins the XML text written for a string, int, unsigned int, float and bool, and what the readers
 * make of such text. The writers are first compared with literal text and then fed back into the
 * matching reader, so a value has to survive the trip. The remaining tests hand the readers text
 * written by hand. A reader answers with an optional, and an empty one means that the text was
 * refused.
 */
#include "platform/data/XmlValueForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::XmlValueForm;

TEST(XmlValueFormTest, WritesTheRootElementOfEachType) {
  EXPECT_EQ(XmlValueForm::WriteString("a<b&c"), "<string>a&lt;b&amp;c</string>");
  // The smallest int is spelled as a subtraction because 2147483648 does not fit an int, so a
  // plain -2147483648 would have a wider type.
  EXPECT_EQ(XmlValueForm::WriteInt(-2147483647 - 1), "<int>-2147483648</int>");
  EXPECT_EQ(XmlValueForm::WriteUInt(4294967295u), "<unsignedInt>4294967295</unsignedInt>");
  EXPECT_EQ(XmlValueForm::WriteFloat(4.75f), "<float>4.75</float>");
  EXPECT_EQ(XmlValueForm::WriteFloat(-std::numeric_limits<float>::infinity()), "<float>-INF</float>");
  EXPECT_EQ(XmlValueForm::WriteFloat(std::numeric_limits<float>::quiet_NaN()), "<float>NaN</float>");
  EXPECT_EQ(XmlValueForm::WriteBool(true), "<boolean>true</boolean>");
  EXPECT_EQ(XmlValueForm::WriteBool(false), "<boolean>false</boolean>");
}

TEST(XmlValueFormTest, RoundTrips) {
  // Outer and doubled spaces and the line break must come back untouched, and so must a three-byte
  // UTF-8 character beside the characters that XML escapes.
  for (const std::string& text : {std::string(), std::string("  two  spaces "), std::string("line\nbreak"),
                                  std::string("\xE4\xB8\xAD&<>\"'")}) {
    EXPECT_EQ(XmlValueForm::ReadString(XmlValueForm::WriteString(text)), text);
  }
  for (std::int32_t value : {0, -1, 2147483647, -2147483647 - 1}) {
    EXPECT_EQ(XmlValueForm::ReadInt(XmlValueForm::WriteInt(value)), value);
  }
  for (std::uint32_t value : {0u, 1u, 4294967295u}) {
    EXPECT_EQ(XmlValueForm::ReadUInt(XmlValueForm::WriteUInt(value)), value);
  }
  // The comparison is exact, so the text must carry enough digits to restore the same float, from
  // the smallest subnormal (1e-45f) to the largest finite value.
  for (float value : {0.0f, -0.5f, 0.1f, 3.4028235e38f, 1e-45f, 123456.789f, std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(XmlValueForm::ReadFloat(XmlValueForm::WriteFloat(value)), value);
  }
  // NaN is unequal to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(*XmlValueForm::ReadFloat(XmlValueForm::WriteFloat(std::nanf("")))));
  EXPECT_EQ(XmlValueForm::ReadBool(XmlValueForm::WriteBool(true)), true);
  EXPECT_EQ(XmlValueForm::ReadBool(XmlValueForm::WriteBool(false)), false);
}

TEST(XmlValueFormTest, ReadsTheSerialiserDeclarationNamespacesAndWhitespace) {
  const char* text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<int xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"> 42 </int>";
  EXPECT_EQ(XmlValueForm::ReadInt(text), 42);
  EXPECT_EQ(XmlValueForm::ReadInt("<int>+7</int>"), 7);
  EXPECT_EQ(XmlValueForm::ReadBool("<boolean>1</boolean>"), true);
  EXPECT_EQ(XmlValueForm::ReadBool("<boolean> false </boolean>"), false);
  EXPECT_EQ(XmlValueForm::ReadFloat("<float>1E+20</float>"), 1e20f);
  // An element without content is an empty string, a real value; text without any element is
  // refused below.
  EXPECT_EQ(XmlValueForm::ReadString("<string />"), "");
}

TEST(XmlValueFormTest, RejectsWrongTypeRangeOrText) {
  EXPECT_EQ(XmlValueForm::ReadInt("<string>5</string>"), std::nullopt);
  // One more than the largest int; a reader that wrapped round would return -2147483648.
  EXPECT_EQ(XmlValueForm::ReadInt("<int>2147483648</int>"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadInt("<int>5x</int>"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadInt("<int></int>"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadUInt("<unsignedInt>-1</unsignedInt>"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadUInt("<unsignedInt>4294967296</unsignedInt>"), std::nullopt);
  // The C library would parse "inf" and "-nan", but only the spellings INF and NaN that the writer
  // uses are accepted.
  EXPECT_EQ(XmlValueForm::ReadFloat("<float>inf</float>"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadFloat("<float>-nan</float>"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadFloat("<float>1.5.2</float>"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadBool("<boolean>True</boolean>"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadString("<string>unclosed"), std::nullopt);
  EXPECT_EQ(XmlValueForm::ReadString(""), std::nullopt);
}

}  // namespace
