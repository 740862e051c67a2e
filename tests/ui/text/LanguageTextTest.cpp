/*
 * Checks how the language component picks a language, wraps text and fills in placeholders. The
 * language comes from a stored preference or else from the device locale, and it also decides how
 * a text is wrapped: by character count for Chinese, Japanese and Korean, at spaces for English.
 * Most checks are tables of cases, run on a component that the fixture creates anew for each test.
 */
#include "ui/text/LanguageText.h"

#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/text/PlaceholderText.h"

namespace {

using engine::SystemLanguage;

class LanguageTextTest : public ::testing::Test {
 protected:
  // The object is created in the constructor body, which runs after the members are set up, so the
  // game already exists by then.
  LanguageTextTest() { language = engine::GameObject::Create("Lang")->AddComponent<vh::LanguageText>(); }
  // Sets the language first, because the wrapping rule depends on it.
  std::string Break(SystemLanguage lang, const std::string& text, int breakoff) {
    language->SetCurrentLanguage(lang);
    return language->Break(text, breakoff);
  }
  vhtest::TestGame game;
  vhtest::LogCapture log;
  vh::LanguageText* language = nullptr;
};

// The region matters for "zh", where HK, TW and MO give the traditional script and CN the
// simplified one. Codes are matched with their case, so "FR" falls back to English, as does the
// unlisted "it".
TEST_F(LanguageTextTest, DeviceLocaleTable) {
  struct Case {
    const char* code;
    const char* region;
    SystemLanguage expected;
  };
  const Case cases[] = {{"zh", "HK", SystemLanguage::ChineseTraditional}, {"zh", "TW", SystemLanguage::ChineseTraditional},
                        {"zh", "MO", SystemLanguage::ChineseTraditional}, {"zh", "CN", SystemLanguage::ChineseSimplified},
                        {"ko", "", SystemLanguage::Korean},               {"ja", "JP", SystemLanguage::Japanese},
                        {"fr", "CA", SystemLanguage::French},             {"en", "US", SystemLanguage::English},
                        {"FR", "", SystemLanguage::English},              {"it", "IT", SystemLanguage::English}};
  for (const Case& c : cases) EXPECT_EQ(vh::LanguageText::LanguageOfLocale(c.code, c.region), c.expected) << c.code << c.region;
}

TEST_F(LanguageTextTest, StoredChoiceWinsOverTheDeviceLocale) {
  engine::Application::SetSystemLocale(engine::Locale::FromText("fr-FR"));
  engine::PlayerPrefs::SetString(vh::LanguageText::SystemLanguageSetName, "Japanese");
  language->Initial();
  EXPECT_EQ(language->CurrentLanguage(), SystemLanguage::Japanese);
  engine::PlayerPrefs::SetString(vh::LanguageText::SystemLanguageSetName, "");
  // A second component makes its own choice in Initial, so the Japanese held by the first cannot
  // carry over.
  auto* fresh = engine::GameObject::Create("Lang2")->AddComponent<vh::LanguageText>();
  fresh->Initial();
  EXPECT_EQ(fresh->CurrentLanguage(), SystemLanguage::French);
  EXPECT_TRUE(log.Contains("langId:fr-FR lang:fr region:FR"));
  // French is already current, so the change is turned down with false.
  EXPECT_FALSE(fresh->ChangeLanguage("French"));
  // Removes the key so that the stored choice is not left behind for later tests.
  engine::PlayerPrefs::DeleteKey(vh::LanguageText::SystemLanguageSetName);
}

TEST_F(LanguageTextTest, WrappingCountsCharactersNotBytes) {
  // Characters that must not begin a line; the wrapping keeps them at the end of the line before.
  language->Symbol = "。，";
  // Twelve characters of three UTF-8 bytes each, 36 bytes in all: a limit of 12 counted in bytes
  // would cut after the fourth character.
  const std::string twelve = "一二三四五六七八九十百千";
  struct Case {
    const char* name;
    SystemLanguage lang;
    std::string text;
    int breakoff;
    std::string expected;
  };
  // A symbol in 13th place is pulled up to the first line, so a line may hold 13. In the English
  // case position 15 falls inside "hidden", so the line runs on to the next space, 19 characters
  // in, and that space becomes the line break. The remaining 21 characters have no space beyond
  // the 15th, so they stay together.
  const Case cases[] = {
      {"12 or fewer unchanged", SystemLanguage::ChineseSimplified, twelve, 12, twelve},
      {"24 give two lines", SystemLanguage::ChineseSimplified, twelve + twelve, 12, twelve + "\n" + twelve},
      {"25 give 12, 12, 1", SystemLanguage::Japanese, twelve + twelve + "万", 12, twelve + "\n" + twelve + "\n万"},
      {"13th a symbol stays one line", SystemLanguage::ChineseSimplified, twelve + "。", 12, twelve + "。"},
      {"25 with 13th a symbol", SystemLanguage::Korean, twelve + "，" + twelve, 12, twelve + "，\n" + twelve},
      {"words", SystemLanguage::English, "Find all the hidden friends in the garden", 15,
       "Find all the hidden\nfriends in the garden"},
      {"16 without a space", SystemLanguage::English, "Abcdefghijklmnop", 15, "Abcdefghijklmnop"},
      {"zero length", SystemLanguage::ChineseSimplified, twelve, 0, twelve},
  };
  for (const Case& c : cases) EXPECT_EQ(Break(c.lang, c.text, c.breakoff), c.expected) << c.name;
}

TEST_F(LanguageTextTest, PlaceholdersAreReplacedPlainly) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
  };
  // Inserted arguments are not scanned again, so "{1}" given as an argument stays as it is. An
  // index without an argument, a name in braces and an unclosed brace are left in the text, and
  // percent signs have no special meaning.
  const Case cases[] = {{"Wait {0} s", {"7"}, "Wait 7 s"},
                        {"{1}-{0}", {"a", "b"}, "b-a"},
                        {"%s {0} %d", {"x"}, "%s x %d"},
                        {"{0}", {"{1}"}, "{1}"},
                        {"{2} {x} {", {"a"}, "{2} {x} {"}};
  for (const Case& c : cases) EXPECT_EQ(vh::ReplacePlaceholders(c.text, c.args), c.expected) << c.text;
}

}  // namespace
