#pragma once
// A text widget bound to a text id with optional arguments: refreshes when it starts, when its
// id or arguments change and on kOnLanguageChange.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace vh {

class LanguageTextBox : public engine::Component {
 public:
  // Editor-set values (public for the registry).
  engine::Ref<engine::Text> mTextUI;
  int mTextId = 0;
  bool mBreakOff = false;
  int mCharBreakOff = 0;
  int mWordBreakOff = 0;
  bool mFormatText = true;
  bool mEnableRefreshText = true;
  std::vector<std::string> mParams;

  int TextId() const { return mTextId; }
  void SetTextId(int id);
  const std::vector<std::string>& Params() const { return mParams; }
  void SetParams(std::vector<std::string> params);
  void SetParamsByTextId(const std::vector<int>& ids);
  // Shows the text as it is; refreshing leaves it alone from then on.
  void SetText(const std::string& text);
  std::string Text() const;

  bool FormatText() const { return mFormatText; }
  void SetFormatText(bool value) { mFormatText = value; }
  bool EnableRefreshText() const { return mEnableRefreshText; }
  void SetEnableRefreshText(bool value) { mEnableRefreshText = value; }
  bool BreakOff() const { return mBreakOff; }
  void SetBreakOff(bool value) { mBreakOff = value; }
  int CharBreakOff() const { return mCharBreakOff; }
  void SetCharBreakOff(int value) { mCharBreakOff = value; }
  int WordBreakOff() const { return mWordBreakOff; }
  void SetWordBreakOff(int value) { mWordBreakOff = value; }

  void RefreshText();
  void OnLanguageChange() { RefreshText(); }

  void Awake() override;
  void Start() override { RefreshText(); }
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

 private:
  void Show(std::string text);
};

}  // namespace vh
