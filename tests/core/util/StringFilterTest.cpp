#include "core/util/StringFilter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/object/GameObject.h"
#include "tests/support/TestGame.h"

namespace vh {
namespace {

class StringFilterTest : public ::testing::Test {
 protected:
  StringFilter& Filter(std::string list) {
    filter->FilterFile = std::move(list);
    filter->Initial();
    return *filter;
  }
  vhtest::TestGame game;
  StringFilter* filter = engine::GameObject::Create("Managers")->AddComponent<StringFilter>();
};

TEST_F(StringFilterTest, MatchesListedWordsWhateverTheSeparator) {
  struct Case {
    const char* list;
    const char* text;
    bool bad;
  };
  const Case cases[] = {
      // A two-letter word and a one-letter word on one line, separated by the ideographic comma.
      {"ab\xE3\x80\x81x", "helloxworld", true},
      {"ab\xE3\x80\x81x", "zzabzz", true},
      {"ab\xE3\x80\x81x", "a b", false},
      // A trailing line break adds no empty word, so the one-letter word still matches.
      {"ab\nx\n", "x", true},
      {"ab\nx\n", "my xylophone", true},
      {"ab\nx\n", "crab", true},
      {"ab\r\nx\r\n", "x", true},
      {"ab\r\nx\r\n", "zab", true},
      {"ab\r\n\r\nx", "x", true},
      // Exact letter case, no normalisation.
      {"Bad\nWORD", "bad word", false},
      {"Bad\nWORD", "so Bad", true},
      {"Bad\nWORD", "WORDS", true},
      // Empty text, and a text of one unlisted character.
      {"ab\nx", "", false},
      {"ab\nx", "y", false},
      // Longer words, words past the seventh position, and non-Latin words.
      {"abcdefghij", "xxabcdefghixx", false},
      {"abcdefghij", "xxabcdefghijxx", true},
      {"\xE5\x9D\x8F\xE4\xBA\xBA", "\xE4\xBD\xA0\xE6\x98\xAF\xE5\x9D\x8F\xE4\xBA\xBA", true},
      {"\xF0\x9F\x98\x80", "smile \xF0\x9F\x98\x80!", true},
      // Only separators or nothing: no words, nothing matches.
      {"\n\r\n\xE3\x80\x81", "anything", false},
      {"", "anything", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Filter(c.list).HasBadWord(c.text), c.bad) << c.list << " / " << c.text;
}

TEST_F(StringFilterTest, HighestCodeUnitIsSafe) {
  EXPECT_TRUE(Filter("\xEF\xBF\xBF").HasBadWord("a\xEF\xBF\xBF"));
  EXPECT_FALSE(Filter("ab").HasBadWord("\xEF\xBF\xBF\xEF\xBF\xBF"));
}

TEST_F(StringFilterTest, InvalidUtf8InTheTextIsReplacedNotTrustedOrOverread) {
  StringFilter& f = Filter("ab");
  EXPECT_TRUE(f.HasBadWord("\xFF\xC0\xE4\xB8" "ab"));
  EXPECT_FALSE(f.HasBadWord("a\xE4\xB8"));  // cut off at the end
}

TEST(StringFilterUtf16Test, DecodesValidTextAndReplacesEachBadSequenceOnce) {
  struct Case {
    const char* text;
    std::u16string units;
  };
  const Case cases[] = {
      {"A\xC3\xA9\xE4\xB8\xAD", u"A\u00E9\u4E2D"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong lead, then a stray continuation
      {"\xE0\x80\xAF", u"\uFFFD"},              // overlong three-byte form
      {"\xED\xA0\x80", u"\uFFFD"},              // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},          // past U+10FFFF
      {"x\xE4\xB8", u"x\uFFFD"},                // cut off
      {"\x80y", u"\uFFFDy"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringFilter::ToUtf16(c.text), c.units) << c.text;
}

}  // namespace
}  // namespace vh
