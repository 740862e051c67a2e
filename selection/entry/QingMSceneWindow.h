#pragma once
// The entry window of reward scenes: progress and stamina cost, a player level gate, the start.
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "selection/entry/EntryWindow.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class QingMSceneWindow : public EntryWindow {
 public:
  static constexpr const char* kWindowName = "QingMSceneWindow";
  static constexpr const char* kUIGroup = "reward";

  engine::Ref<engine::GameObject> OpenButton;
  engine::Ref<LanguageTextBox> DescriptionText;
  engine::Ref<LanguageTextBox> ProgressText;
  engine::Ref<LanguageTextBox> ButtonStartText;
  engine::Ref<LanguageTextBox> ButtonRequireText;
  engine::Ref<engine::Text> StaminaText;
  // Negative: no level requirement.
  int RequireLevel = -1;

  // Positions: 0 int scene id, 1 Action onBack.
  bool OnCreated(const WindowParams& param) override;
  void OpenButton_Click(engine::PointerEventData&);

 protected:
  void OnArmed() override;
  // The stamina is paid even when every actor has been found.
  void EnterScene(const SceneInfoPtr& info) override;

 private:
  SceneInfoPtr mSceneInfo;
};

}  // namespace vh
