/*
 * Keeps one language and its text table, and turns ids into wrapped text. Initial picks the
 * language through changeLanguage, which swaps the table silently; ChangeLanguage does the same
 * and then broadcasts the change. Lookups go through GetOriginalText, and wrapping decodes to code
 * points, cuts by characters or at spaces depending on the language, and encodes again.
 */
#include "ui/text/LanguageText.h"

#include "core/config/TableManager.h"
#include "core/startup/GlobalObjects.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Utf8.h"

namespace vh {

namespace {
constexpr const char* kTextMember = "Text";
constexpr const char* kUnknownStoredLanguage = "Stored language names no language: ";
}  // namespace

// Codes are compared exactly, so case matters. "zh" with region "TW" gives Traditional Chinese,
// "zh" with "SG" or no region gives Simplified, and an unlisted language such as "it" gives
// English.
engine::SystemLanguage LanguageText::LanguageOfLocale(std::string_view languageCode, std::string_view regionCode) {
  using engine::SystemLanguage;
  if (languageCode == "ko") return SystemLanguage::Korean;
  if (languageCode == "es") return SystemLanguage::Spanish;
  if (languageCode == "ru") return SystemLanguage::Russian;
  if (languageCode == "fr") return SystemLanguage::French;
  if (languageCode == "de") return SystemLanguage::German;
  if (languageCode == "pt") return SystemLanguage::Portuguese;
  if (languageCode == "ja") return SystemLanguage::Japanese;
  if (languageCode == "zh") {
    const bool traditional = regionCode == "MO" || regionCode == "HK" || regionCode == "TW";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::English;
}

void LanguageText::Initial() {
  const std::string stored = engine::PlayerPrefs::GetString(SystemLanguageSetName, "");
  if (!stored.empty()) {
    if (engine::SystemLanguageFromName(stored)) {
      // The silent variant is used, so no broadcast goes out during start-up.
      changeLanguage(stored);
      return;
    }
    // Only the language window stores a choice; anything else is damage, so follow the device.
    engine::Debug::LogWarning(kUnknownStoredLanguage + stored);
  }
  engine::Debug::Log(std::string(engine::SystemLanguageName(engine::Application::systemLanguage())));
  const engine::Locale locale = engine::Application::systemLocale();
  engine::Debug::Log("langId:" + locale.identifier + " lang:" + locale.languageCode + " region:" + locale.regionCode);
  changeLanguage(std::string(engine::SystemLanguageName(LanguageOfLocale(locale.languageCode, locale.regionCode))));
}

bool LanguageText::changeLanguage(const std::string& lang) {
  // False means nothing changed, whether the language is already current or the name is unknown.
  if (engine::SystemLanguageName(mCurrentLanguage) == lang) return false;
  const std::optional<engine::SystemLanguage> language = engine::SystemLanguageFromName(lang);
  if (!language) {
    engine::Debug::LogError(kUnknownStoredLanguage + lang);
    return false;
  }
  mCurrentLanguage = *language;
  TableManager* tables = TableManager::GetSingleton();
  engine::JsonData* table = tables ? tables->GetTable(lang) : nullptr;
  // A missing table still counts as a switch: the old texts are dropped and lookups then give
  // empty strings.
  mLanguageTable = table ? *table : engine::JsonData();
  return true;
}

bool LanguageText::ChangeLanguage(const std::string& lang) {
  if (!changeLanguage(lang)) return false;
  if (GlobalObjects* global = GlobalObjects::GetSingleton()) {
    global->gameObject()->BroadcastMessage(kOnLanguageChange);
    if (engine::GameObject* uiRoot = global->UIRoot.get()) uiRoot->BroadcastMessage(kOnLanguageChange);
  }
  return true;
}

std::string LanguageText::GetOriginalText(const std::string& id) const {
  const engine::JsonData* entry = mLanguageTable.Find(id);
  const engine::JsonData* text = entry ? entry->Find(kTextMember) : nullptr;
  return text ? text->GetString() : std::string();
}

std::string LanguageText::GetText(int id, bool breakOf) const {
  std::string text = GetOriginalText(std::to_string(id));
  return breakOf ? Break(text, GetCurrentBreakOff()) : text;
}

// Wraps whatever BreakOff says; only the length that matches the current kind of language is used.
std::string LanguageText::GetText(int id, int charBreakoff, int wordBreakoff) const {
  return Break(GetOriginalText(std::to_string(id)), IsCharacterLang() ? charBreakoff : wordBreakoff);
}

int LanguageText::GetCurrentBreakOff() const { return IsCharacterLang() ? CharacterLangBreakOff : WordsLangBreakOff; }

bool LanguageText::IsCharacterLang(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  return language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional ||
         language == SystemLanguage::Chinese || language == SystemLanguage::Japanese ||
         language == SystemLanguage::Korean;
}

bool LanguageText::IsSymbol(char32_t c) const { return engine::utf8::Decode(Symbol).find(c) != std::u32string::npos; }

std::string LanguageText::Break(const std::string& text, int breakoff) const {
  // Lengths are counted in code points, since a byte count would cut Chinese or Japanese lines too
  // early and could split a character.
  const std::u32string points = engine::utf8::Decode(text);
  // A length below 1 has no lines to cut.
  if (breakoff < 1 || points.size() <= static_cast<std::size_t>(breakoff)) return text;
  return IsCharacterLang() ? BreakCharacters(points, breakoff) : BreakWords(points, breakoff);
}

// Break guarantees a length of at least 1 and a longer text; a length of 0 would never advance the
// loop, and an empty text would leave pop_back nothing to remove. With length 3 and a comma in
// Symbol, "ABC,DEF" becomes the lines "ABC," and "DEF", so a line can be one longer than the
// length.
std::string LanguageText::BreakCharacters(const std::u32string& text, int breakoff) const {
  const std::size_t length = static_cast<std::size_t>(breakoff);
  const std::u32string symbols = engine::utf8::Decode(Symbol);
  std::u32string out;
  std::size_t i = 0;
  while (text.size() - i >= length) {
    out.append(text, i, length);
    i += length;
    // A punctuation mark may not begin a line: one is pulled up.
    if (i < text.size() && symbols.find(text[i]) != std::u32string::npos) out.push_back(text[i++]);
    out.push_back(U'\n');
  }
  // A text that ends exactly on a cut has a line break too many, which pop_back removes.
  if (i < text.size()) out.append(text, i, std::u32string::npos);
  else out.pop_back();
  return engine::utf8::Encode(out);
}

std::string LanguageText::BreakWords(const std::u32string& text, int breakoff) {
  const std::size_t length = static_cast<std::size_t>(breakoff);
  std::u32string out = text;
  std::size_t lineStart = 0;
  // The length is the point from which a space is sought, not the most a line may hold. With
  // length 5, "one two three" skips the space at 3, breaks at the one at 7 and gives "one two" and
  // "three".
  while (lineStart + length < out.size()) {
    const std::size_t space = out.find(U' ', lineStart + length);
    if (space == std::u32string::npos) break;
    out[space] = U'\n';
    lineStart = space + 1;
  }
  return engine::utf8::Encode(out);
}

}  // namespace vh
