/*
 * Checks the ASCII trim and lower-case helpers and the little-endian byte helpers against literal
 * text and bytes. The trim test runs one table through both Trim and TrimEnd, so each row states
 * what is cut from both ends and what is cut from the end alone. The integer test writes through a
 * pointer or onto a string and reads the bytes back through a pointer or a string view.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/text/AsciiText.h"
#include "platform/text/LittleEndian.h"

namespace {

using namespace engine::text;

TEST(AsciiTextTest, TrimTakesOnlyTheGivenCharactersFromTheEnds) {
  struct Case {
    std::string_view text, characters, both, end;
  };
  const Case cases[] = {
      {" \t1 2\r\n", " \t\r\n", "1 2", " \t1 2"},
      {"\f\v7\v", " \t\r\n", "\f\v7\v", "\f\v7\v"},  // not XML whitespace
      {"\f\v7\v", " \t\r\n\f\v", "7", "\f\v7"},
      {"   ", " \t\r\n", "", ""},
      {"", " ", "", ""},
      {"HTTP/1.1 200 OK \r\n", " \r\n", "HTTP/1.1 200 OK", "HTTP/1.1 200 OK"},
      {"\n x\n", " \r", "\n x\n", "\n x\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.text, c.characters), c.both) << "[" << c.text << "]";
    EXPECT_EQ(TrimEnd(c.text, c.characters), c.end) << "[" << c.text << "]";
  }
  EXPECT_EQ(Trim(" \t\r\nx\f"), "x\f") << "XML whitespace by default";
  EXPECT_EQ(Trim("\f\vx \v", kCSpace), "x");
}

TEST(AsciiTextTest, AsciiLowerChangesOnlyTheTwentySixCapitals) {
  EXPECT_EQ(AsciiLower("Ui_StartUP.Bundle"), "ui_startup.bundle");
  // These are the neighbours of A-Z and a-z in ASCII, so a range check that is off by one shows
  // here.
  EXPECT_EQ(AsciiLower("@[`{09"), "@[`{09");
  EXPECT_EQ(AsciiLower("\xC3\x89T\xC3\xA9"), "\xC3\x89t\xC3\xA9") << "UTF-8 bytes pass unchanged";
  EXPECT_EQ(AsciiLower(""), "");
}

TEST(LittleEndianTest, WritesAndReadsTheLowBytesLeastSignificantFirst) {
  std::array<std::uint8_t, 8> bytes{};
  PutLittleEndian(bytes.data(), 0x0102030405060708ull, 8);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 8>{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(GetLittleEndian(bytes.data(), 8), 0x0102030405060708ull);
  EXPECT_EQ(GetLittleEndian(bytes.data(), 3), 0x060708ull);

  // The 0xEE filler makes an overrun visible: two bytes of 0xAABBCCDD are DD and CC, and the third
  // must keep its filler.
  bytes.fill(0xEE);
  PutLittleEndian(bytes.data(), 0xAABBCCDDu, 2);
  EXPECT_EQ(bytes[0], 0xDD);
  EXPECT_EQ(bytes[1], 0xCC);
  EXPECT_EQ(bytes[2], 0xEE) << "nothing past the bytes asked for";

  std::string out = "x";
  AppendLittleEndian(out, 0x00800000u, 4);
  // The length 5 is needed because the expected text holds NUL bytes, which would otherwise end it
  // after "x".
  EXPECT_EQ(out, std::string("x\x00\x00\x80\x00", 5));
  EXPECT_EQ(GetLittleEndian(std::string_view(out).substr(1), 4), 0x00800000u);
  EXPECT_EQ(GetLittleEndian(std::string_view("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"), 8), 0xFFFFFFFFFFFFFFFFull)
      << "high bytes are not sign-extended";
}

}  // namespace
