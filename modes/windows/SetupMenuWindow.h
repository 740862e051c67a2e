#pragma once
// The pause menu of the untimed scenes: missions left in its title; its exit opens the result
// of a finished visit that found something, else leaves to the scene selector.
#include "modes/windows/ModeWindowOpener.h"
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class SceneData;

class SetupMenuWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "SetupMenuWindow";
  static constexpr const char* kResultLog = "Pause menu result: found ";
  static constexpr const char* kMoonAwardWindow = kMoonAwardWindowName;
  static constexpr int kCompletedTextId = 1019;
  static constexpr int kMissionsLeftTextId = 1018;

  engine::Ref<DynamicEventGameObject> ExitButton;
  engine::Ref<DynamicEventGameObject> BackButton;
  engine::Ref<LanguageTextBox> TitleTextbox;
  engine::Ref<engine::GameObject> ImageCompleted;
  engine::Ref<engine::GameObject> ImageImcomplete;

  // [Action back (may be empty), int missions left, int found in this visit, SceneData*].
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Back(); }

 private:
  void Back();
  void OnBack(engine::PointerEventData&) { Back(); }
  void OnExitClick(engine::PointerEventData&);

  Action mBackFunc;
  int mMission = 0;
  int mFoundLast = 0;
  SceneData* mSceneData = nullptr;
};

}  // namespace vh
