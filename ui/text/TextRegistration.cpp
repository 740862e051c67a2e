/*
 * Binds the editor-set values of the localisation manager and the text box to stored field names;
 * the current language and its table are left out because they are chosen at run time.
 */
#include "ui/text/TextRegistration.h"

#include "ui/text/LanguageText.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

void RegisterUiTextComponents(engine::Registry& registry) {
  using engine::Field;
  registry.Register<LanguageText>("LanguageText", {Field("Symbol", &LanguageText::Symbol),
                                                   Field("WordsLangBreakOff", &LanguageText::WordsLangBreakOff),
                                                   Field("CharacterLangBreakOff", &LanguageText::CharacterLangBreakOff),
                                                   Field("BreakOff", &LanguageText::BreakOff)});
  // mTextUI may stay unset in the data, since Awake then fetches the widget itself.
  registry.Register<LanguageTextBox>(
      "LanguageTextBox",
      {Field("mTextUI", &LanguageTextBox::mTextUI), Field("mTextId", &LanguageTextBox::mTextId),
       Field("mBreakOff", &LanguageTextBox::mBreakOff), Field("mCharBreakOff", &LanguageTextBox::mCharBreakOff),
       Field("mWordBreakOff", &LanguageTextBox::mWordBreakOff), Field("mFormatText", &LanguageTextBox::mFormatText),
       Field("mEnableRefreshText", &LanguageTextBox::mEnableRefreshText), Field("mParams", &LanguageTextBox::mParams)});
}

}  // namespace vh
