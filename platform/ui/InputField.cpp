/*
 * Edits a text at its end while the field is focused. A click or selection starts an edit and
 * remembers the text; OnUpdateSelected then reads the frame's keys and typed characters from Input
 * and passes them through Append or Backspace. Changes to the text go through SetTextInternal,
 * which applies the limit, refreshes the label and, if asked, fires the change event. EndEdit
 * closes the edit, and cancelling puts the remembered text back first.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Utf8.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsLetter(char32_t c) { return IsLower(c) || IsUpper(c); }

}  // namespace

// Returns the character to insert, which may differ from ch, or 0 to refuse it.
char32_t InputField::Validate(CharacterValidation rule, const std::u32string& text, int pos, char32_t ch) {
  auto at = static_cast<size_t>(pos);
  char32_t before = at > 0 && at <= text.size() ? text[at - 1] : U'\0';
  bool hasMinus = text.find(U'-') != std::u32string::npos;
  switch (rule) {
    case CharacterValidation::None:
      return ch;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal:
      if (IsDigit(ch)) return ch;
      if (ch == U'-' && pos == 0 && !hasMinus) return ch;
      // A comma is stored as a point, and only one separator is taken: "1,5" becomes "1.5".
      if (rule == CharacterValidation::Decimal && (ch == U'.' || ch == U',') &&
          text.find_first_of(U".,") == std::u32string::npos)
        return U'.';
      return 0;
    case CharacterValidation::Alphanumeric:
      return IsLetter(ch) || IsDigit(ch) ? ch : 0;
    case CharacterValidation::Name:
      if (IsLetter(ch)) {
        // Case is forced by position: typing "o'neil SMITH" gives "O'neil Smith", as an apostrophe
        // does not start a new word.
        bool startsWord = pos == 0 || before == U' ';
        if (startsWord && IsLower(ch)) return ch - U'a' + U'A';
        if (!startsWord && IsUpper(ch)) return ch - U'A' + U'a';
        return ch;
      }
      if (ch == U' ' && pos > 0 && before != U' ') return ch;
      if (ch == U'\'' && pos > 0 && before != U' ' && text.find(U'\'') == std::u32string::npos) return ch;
      return 0;
    case CharacterValidation::EmailAddress:
      if (IsLetter(ch) || IsDigit(ch)) return ch;
      if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
      if (std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(ch) != std::u32string_view::npos) return ch;
      if (ch == U'.') return before != U'.' && pos > 0 ? ch : 0;
      return 0;
  }
  return 0;
}

void InputField::SetText(std::string value) { SetTextInternal(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { SetTextInternal(std::move(value), false); }

void InputField::SetTextInternal(std::string value, bool notify) {
  // The limit counts code points, not bytes. The cut comes before the comparison, so text that is
  // cut back to the current value fires no event.
  if (mCharacterLimit > 0) {
    auto cps = utf8::Decode(value);
    if (cps.size() > static_cast<size_t>(mCharacterLimit)) value = utf8::Encode(cps.substr(0, static_cast<size_t>(mCharacterLimit)));
  }
  if (value == mText) return;
  mText = std::move(value);
  UpdateLabel();
  if (notify) mOnValueChanged.Invoke(mText);
}

void InputField::SetTextComponent(Text* value) {
  mTextComponent = value;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* value) {
  mPlaceholder = value;
  UpdateLabel();
}

void InputField::SetCharacterLimit(int value) {
  mCharacterLimit = value < 0 ? 0 : value;
  // Setting the text again applies the new limit; the event fires only if something was cut.
  SetText(mText);
}

void InputField::SetIsPassword(bool value) {
  mPassword = value;
  UpdateLabel();
}

void InputField::UpdateLabel() {
  // A password shows one star for each code point, so a character of several bytes still gets a
  // single star.
  if (Text* label = mTextComponent.get())
    label->SetText(mPassword ? std::string(utf8::Decode(mText).size(), '*') : mText);
  if (Graphic* hint = mPlaceholder.get()) hint->SetEnabled(mText.empty());
}

void InputField::ActivateInputField() {
  // A click and a selection can both arrive here; the second must not overwrite mOriginalText in
  // the middle of an edit.
  if (mFocused || mReadOnly || !IsActive() || !IsInteractable()) return;
  mFocused = true;
  mOriginalText = mText;
}

void InputField::DeactivateInputField() {
  if (mFocused) EndEdit(false);
}

void InputField::EndEdit(bool cancelled) {
  // Cleared before the callbacks, so a listener that disables or deactivates the field does not
  // end the edit twice.
  mFocused = false;
  if (cancelled) SetText(mOriginalText);
  mOnEndEdit.Invoke(mText);
}

void InputField::Append(char32_t ch) {
  std::u32string cps = utf8::Decode(mText);
  if (mCharacterLimit > 0 && cps.size() >= static_cast<size_t>(mCharacterLimit)) return;
  auto pos = static_cast<int>(cps.size());
  // A custom validator replaces the built-in rule. pos is the end of the text here, so the number
  // rules accept a minus only in an empty field.
  if (mOnValidateInput) ch = mOnValidateInput(mText, pos, ch);
  else ch = Validate(mValidation, cps, pos, ch);
  if (ch == 0) return;
  cps.push_back(ch);
  SetText(utf8::Encode(cps));
}

void InputField::Backspace() {
  std::u32string cps = utf8::Decode(mText);
  if (cps.empty()) return;
  cps.pop_back();
  SetText(utf8::Encode(cps));
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnDisable() {
  if (mFocused) EndEdit(false);
  Selectable::OnDisable();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
  if (!mFocused) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    EndEdit(true);
    e.Use();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  for (char32_t ch : utf8::Decode(Input::inputString())) {
    if (ch == U'\b') {
      Backspace();
    } else if (ch == U'\n' || ch == U'\r') {
      // A line break finishes the edit and drops the rest of this frame's text.
      EndEdit(false);
      break;
    } else if (ch >= 0x20 && ch != 0x7F) {
      Append(ch);
    }
  }
  // The focus test keeps a Return that also came as a typed line break from ending the edit twice.
  if (mFocused && Input::GetKeyDown(KeyCode::Return)) EndEdit(false);
  e.Use();
}

}  // namespace engine
