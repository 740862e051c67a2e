#pragma once
// The mainland stamina-shortage offer: each purchase button buys its pay id through the
// mainland pay; a bought offer shows 1119 and can no longer be bought.
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class SteaminaNoEnough : public WindowBase {
 public:
  engine::Ref<engine::Button> Btn_Buy;
  engine::Ref<LanguageTextBox> Btn_Text;
  // The template's purchase controls and the pay id each buys, pairwise (the engine binds no
  // handler by name).
  std::vector<engine::Ref<DynamicEventGameObject>> BuyButtons;
  std::vector<std::string> PayIds;
  engine::Ref<DynamicEventGameObject> CloseButton;

  bool OnCreated(const WindowParams& param) override;
  void OnBuyClick(const std::string& payId);
  void OnClose();
};

}  // namespace vh
