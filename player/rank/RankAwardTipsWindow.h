#pragma once
// Says why the weekly award cannot be claimed yet: opened with [int text id].
#include "platform/object/Ref.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class RankAwardTipsWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "RankAwardTipsWindow";
  static constexpr const char* kUIGroup = "RankAwardTips";

  engine::Ref<LanguageTextBox> TipText;

  bool OnCreated(const WindowParams& param) override;
};

}  // namespace vh
