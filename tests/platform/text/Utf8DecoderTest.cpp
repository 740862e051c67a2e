/*
 * Runs byte strings through DecodeUtf8 and compares the code points, with U+FFFD standing for each
 * malformed sequence. The table pairs the lowest and highest valid form of each length with the
 * nearest invalid ones: overlong forms, surrogates, values past U+10FFFF and sequences that are
 * cut off.
 */
#include "platform/text/Utf8Decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::text::DecodeUtf8;

TEST(Utf8DecoderTest, DecodesOnlyShortestFormsAndGivesOneReplacementPerBadSequence) {
  struct Case {
    const char* name;
    std::string_view text;
    std::u32string points;
  };
  // The rows fix how many bytes one replacement covers. E0 80 AF yields one, but C0 AF yields two,
  // since the byte after C0 counts as a stray. A valid byte after a broken sequence is kept, as in
  // E4 B8 79, which gives U+FFFD and "y".
  const Case cases[] = {
      {"ascii and two to four bytes", "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"A\u00E9\u4E2D\U0001F600"},
      {"edges of each length", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
      {"nul", std::string_view("a\0b", 3), std::u32string(U"a\0b", 3)},
      {"overlong two-byte", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong two-byte C1", "\xC1\xBF", U"\uFFFD\uFFFD"},
      {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD"},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", U"\uFFFD"},
      {"high surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"low surrogate", "\xED\xBF\xBFz", U"\uFFFDz"},
      {"last before surrogates", "\xED\x9F\xBF", U"\uD7FF"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"lead past F4", "\xF5\x80\x80\x80", U"\uFFFD"},
      {"lead FF", "\xFFq", U"\uFFFDq"},
      {"cut off three-byte", "x\xE4\xB8", U"x\uFFFD"},
      {"cut off before ascii", "\xE4\xB8y", U"\uFFFDy"},
      {"cut off four-byte", "\xF0\x9F\x98", U"\uFFFD"},
      {"stray continuation", "\x80y", U"\uFFFDy"},
      {"two stray continuations", "\x80\xBF", U"\uFFFD\uFFFD"},
      {"lead then new lead", "\xC3\xC3\xA9", U"\uFFFD\u00E9"},
      {"empty", "", U""},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.points) << c.name;
}

}  // namespace
