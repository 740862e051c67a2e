#pragma once
// Tells the player that gold or stamina is short; a tap on its background (or its click area)
// closes it. It offers no way to buy.
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class NoEnoughWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "NoEnoughWindow";
  static constexpr const char* kWindowGroup = "sceneselector";

  enum class NoEnoughSth : int { Gold = 0, Stamina = 1 };

  engine::Ref<LanguageTextBox> TitleText;
  engine::Ref<DynamicEventGameObject> Background;
  engine::Ref<DynamicEventGameObject> ClickArea;
  int GoldNoEnoughTextId = 1031;
  int StaminaNoEnoughTextId = 1033;

  static engine::GameObject* Show(NoEnoughSth what);

  // [NoEnoughSth what is short]
  bool OnCreated(const WindowParams& param) override;
  void DestroyMyself() {}

 private:
  void Background_Click(engine::PointerEventData&);
  void ClickArea_Click(engine::PointerEventData&);
  void Close();
};

}  // namespace vh
