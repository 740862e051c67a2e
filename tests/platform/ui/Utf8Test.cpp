#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

namespace {

// The UI read forbidden forms as characters: an overlong '/' as '/', an encoded surrogate as a
// lone surrogate, and F5.. leads as values past U+10FFFF.
TEST(UiUtf8Test, ForbiddenFormsAreReplacedNotReadAsCharacters) {
  EXPECT_EQ(engine::utf8::Decode("a\xC0\xAF" "b"), U"a\uFFFD\uFFFDb");
  EXPECT_EQ(engine::utf8::Decode("\xE0\x80\xAF"), U"\uFFFD");
  EXPECT_EQ(engine::utf8::Decode("\xED\xA0\x80"), U"\uFFFD");
  EXPECT_EQ(engine::utf8::Decode("\xF7\xBF\xBF\xBF"), U"\uFFFD");
  EXPECT_EQ(engine::utf8::Decode("x\xE4\xB8"), U"x\uFFFD") << "a cut-off character is one replacement";
}

TEST(UiUtf8Test, ValidTextRoundTrips) {
  const std::string text = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
  EXPECT_EQ(engine::utf8::Decode(text), U"A\u00E9\u4E2D\U0001F600");
  EXPECT_EQ(engine::utf8::Encode(engine::utf8::Decode(text)), text);
}

}  // namespace
