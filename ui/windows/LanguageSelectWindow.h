#pragma once
// Lets the player choose a language: one button per language, each named after it; a choice
// other than the current language is stored and switched to at once. Stays open until closed.
#include <vector>

#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class LanguageSelectWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "LanguageSelectWindow";
  static constexpr const char* kUIGroup = "gamesetup";

  std::vector<engine::Ref<DynamicEventGameObject>> LangButtons;

  bool OnCreated(const WindowParams& param) override;
  void LangButton_Click(engine::PointerEventData& eventData);
  void OnCloseClick();
  void OnBackClick() override { OnCloseClick(); }
};

}  // namespace vh
