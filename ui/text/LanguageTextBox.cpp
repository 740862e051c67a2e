/*
 * Holds a text id and arguments and rebuilds the widget's string from them in RefreshText, which
 * the id and argument setters, Start and the language message all lead to. A positive id is looked
 * up, 0 shows nothing, and a negative one marks raw text that refreshing must not overwrite.
 */
#include "ui/text/LanguageTextBox.h"

#include "platform/object/GameObject.h"
#include "ui/text/LanguageText.h"
#include "ui/text/PlaceholderText.h"

namespace vh {

namespace {
constexpr int kRawTextId = -1;

void ReplaceEscapedLineBreaks(std::string& text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
}
}  // namespace

void LanguageTextBox::Awake() {
  if (!mTextUI) mTextUI = GetComponent<engine::Text>();
}

bool LanguageTextBox::ReceiveMessage(std::string_view name, const std::any&) {
  if (name != kOnLanguageChange) return false;
  OnLanguageChange();
  return true;
}

void LanguageTextBox::SetTextId(int id) {
  if (id == mTextId) return;
  mTextId = id;
  RefreshText();
}

void LanguageTextBox::SetParams(std::vector<std::string> params) {
  mParams = std::move(params);
  RefreshText();
}

void LanguageTextBox::SetParamsByTextId(const std::vector<int>& ids) {
  LanguageText* language = LanguageText::GetSingleton();
  mParams.clear();
  // The lookup happens once, here, so the arguments keep the language of this moment; without a
  // manager, empty strings hold their positions.
  for (int id : ids) mParams.push_back(language ? language->GetOriginalText(std::to_string(id)) : std::string());
  RefreshText();
}

void LanguageTextBox::SetText(const std::string& text) {
  mTextId = kRawTextId;
  Show(text);
}

std::string LanguageTextBox::Text() const {
  engine::Text* widget = mTextUI.get();
  return widget ? widget->text() : std::string();
}

void LanguageTextBox::Show(std::string text) {
  if (engine::Text* widget = mTextUI.get()) widget->SetText(std::move(text));
}

void LanguageTextBox::RefreshText() {
  if (!mEnableRefreshText || mTextId < 0) return;
  if (mTextId == 0) {
    Show({});
    return;
  }
  LanguageText* language = LanguageText::GetSingleton();
  if (!language) return;
  std::string text = language->GetOriginalText(std::to_string(mTextId));
  if (mBreakOff) {
    const bool characters = language->IsCharacterLang();
    const int own = characters ? mCharBreakOff : mWordBreakOff;
    const int managers = characters ? language->CharacterLangBreakOff : language->WordsLangBreakOff;
    // A negative own length falls back to the manager's; 0 means no wrapping, because Break
    // returns such text unchanged.
    text = language->Break(text, own < 0 ? managers : own);
  }
  // Runs after wrapping and before the arguments go in, so arguments are neither wrapped nor
  // unescaped.
  ReplaceEscapedLineBreaks(text);
  // Without formatting only the first argument is used, appended at the end.
  if (!mParams.empty()) text = mFormatText ? ReplacePlaceholders(text, mParams) : text + mParams.front();
  Show(std::move(text));
}

}  // namespace vh
