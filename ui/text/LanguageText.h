#pragma once
// The localisation manager: chooses the start language (the stored choice, else the device
// locale), holds the current language table, answers and wraps texts by id, and switches the
// language at run time, telling every text with kOnLanguageChange.
#include <string>
#include <string_view>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/data/JsonData.h"
#include "platform/device/SystemLanguage.h"

namespace vh {

inline constexpr const char* kOnLanguageChange = "OnLanguageChange";

class LanguageText : public Singleton<LanguageText>, public IManagerBase {
 public:
  static constexpr const char* SystemLanguageSetName = "LangText_SystemLanguageSetName";

  std::string Symbol;
  int WordsLangBreakOff = 15;
  int CharacterLangBreakOff = 12;
  bool BreakOff = true;

  void Initial() override;
  void Release() override {}

  bool ChangeLanguage(const std::string& lang);
  bool changeLanguage(const std::string& lang);
  engine::SystemLanguage CurrentLanguage() const { return mCurrentLanguage; }
  void SetCurrentLanguage(engine::SystemLanguage language) { mCurrentLanguage = language; }

  std::string GetOriginalText(const std::string& id) const;
  std::string GetText(int id) const { return GetText(id, BreakOff); }
  std::string GetText(int id, bool breakOf) const;
  std::string GetText(int id, int charBreakoff, int wordBreakoff) const;
  // Wraps by the current language's rule; lengths count code points.
  std::string Break(const std::string& text, int breakoff) const;
  int GetCurrentBreakOff() const;

  static bool IsCharacterLang(engine::SystemLanguage language);
  bool IsCharacterLang() const { return IsCharacterLang(mCurrentLanguage); }
  bool IsSymbol(char32_t c) const;

  // The language of a device locale's codes.
  static engine::SystemLanguage LanguageOfLocale(std::string_view languageCode, std::string_view regionCode);

 private:
  std::string BreakCharacters(const std::u32string& text, int breakoff) const;
  static std::string BreakWords(const std::u32string& text, int breakoff);

  engine::SystemLanguage mCurrentLanguage = engine::SystemLanguage::Unknown;
  engine::JsonData mLanguageTable;
};

}  // namespace vh
