/*
 * Converts languages between enum values, saved names and locale codes. Names go both ways through
 * one table indexed by the enum's number, while locale codes go one way through a list searched
 * from the front, with Chinese handled before it. Both lookups compare exactly, including letter
 * case.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The position of a name is the numeric value of its enumerator: "Chinese" stands at 6, "English"
// at 10. Inserting or reordering a name shifts the meaning of those after it, in both directions.
// "Unknown" must stay last, because the name lookup falls back to the last element.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic",    "Basque",        "Belarusian", "Bulgarian", "Catalan",    "Chinese",
    "Czech",     "Danish",    "Dutch",         "English",    "Estonian",  "Faroese",    "Finnish",
    "French",    "German",    "Greek",         "Hebrew",     "Hungarian", "Icelandic",  "Indonesian",
    "Italian",   "Japanese",  "Korean",        "Latvian",    "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian", "Russian",       "SerboCroatian", "Slovak", "Slovenian",  "Spanish",
    "Swedish",   "Thai",      "Turkish",       "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown",
};

// ISO 639-1 codes of the listed languages; Chinese is decided by region.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 40> kCodes = {{
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

}  // namespace

// A negative value turns into a huge index through the unsigned cast, so the single upper check
// catches it too and gives "Unknown".
std::string_view SystemLanguageName(SystemLanguage language) {
  auto index = static_cast<size_t>(language);
  return index < kNames.size() ? kNames[index] : kNames.back();
}

// The name "Unknown" is in the table and gives SystemLanguage::Unknown; an empty optional means
// that the text is no listed name at all.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

// The region matters for "zh" only: "zh" with "TW" gives ChineseTraditional, while "zh" with "CN"
// or with no region gives ChineseSimplified. The plain Chinese value never comes from here. A code
// not in the list, or one in capitals such as "EN", gives Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view languageCode, std::string_view regionCode) {
  if (languageCode == "zh") {
    bool traditional = regionCode == "TW" || regionCode == "HK" || regionCode == "MO";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (const auto& [code, language] : kCodes) {
    if (code == languageCode) return language;
  }
  return SystemLanguage::Unknown;
}

}  // namespace engine
