#pragma once
// A one-line text entry: a tap focuses it, typed text goes in at the end (through the
// validation hook or the content type's rule, within the character limit), Backspace deletes,
// Return ends the edit and Escape ends it with the text it had when focused. onEndEdit gets
// the final text whenever an edit ends, also when the field loses the selection.
#include <string>

#include "platform/object/Delegate.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
  // Returns the character to insert, or 0 to refuse it.
  using ValidateInput = Callback<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

  const std::string& text() const { return mText; }
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  Text* textComponent() const { return mTextComponent.get(); }
  void SetTextComponent(Text* value);
  Graphic* placeholder() const { return mPlaceholder.get(); }
  void SetPlaceholder(Graphic* value);
  // In code points; 0 = no limit.
  int characterLimit() const { return mCharacterLimit; }
  void SetCharacterLimit(int value);
  CharacterValidation characterValidation() const { return mValidation; }
  void SetCharacterValidation(CharacterValidation value) { mValidation = value; }
  bool readOnly() const { return mReadOnly; }
  void SetReadOnly(bool value) { mReadOnly = value; }
  // Shown as '*' in the text component.
  bool isPassword() const { return mPassword; }
  void SetIsPassword(bool value);
  ValidateInput& onValidateInput() { return mOnValidateInput; }
  Delegate<void(const std::string&)>& onValueChanged() { return mOnValueChanged; }
  Delegate<void(const std::string&)>& onEndEdit() { return mOnEndEdit; }

  bool isFocused() const { return mFocused; }
  void ActivateInputField();
  void DeactivateInputField();
  // The content type's rule for one added character (0 = refused).
  static char32_t Validate(CharacterValidation rule, const std::u32string& text, int pos, char32_t ch);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnDisable() override;

 private:
  void Append(char32_t ch);
  void Backspace();
  void SetTextInternal(std::string value, bool notify);
  void UpdateLabel();
  void EndEdit(bool cancelled);

  std::string mText;
  std::string mOriginalText;
  Ref<Text> mTextComponent;
  Ref<Graphic> mPlaceholder;
  int mCharacterLimit = 0;
  CharacterValidation mValidation = CharacterValidation::None;
  bool mReadOnly = false;
  bool mPassword = false;
  bool mFocused = false;
  ValidateInput mOnValidateInput;
  Delegate<void(const std::string&)> mOnValueChanged;
  Delegate<void(const std::string&)> mOnEndEdit;
};

}  // namespace engine
