/*
 * Fills the pause menu from positional parameters and routes its buttons. OnCreated has to succeed
 * first, because the exit path decides from the counts and scene data stored there. Back runs the
 * caller's callback; exit skips that callback and opens either the award window or the scene
 * selector.
 */
#include "modes/windows/SetupMenuWindow.h"

#include <string>

#include "modes/windows/ModeWindowOpener.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "scene/data/SceneData.h"

namespace vh {

bool SetupMenuWindow::OnCreated(const WindowParams& param) {
  const int* mission = ParamAt<int>(param, 1);
  const int* foundLast = ParamAt<int>(param, 2);
  SceneData* const* data = ParamAt<SceneData*>(param, 3);
  // Both counts are required, and a missing one refuses the window before a member or button is
  // touched. Missing scene data is allowed.
  if (!mission || !foundLast) return false;
  mBackFunc = ParamCallbackAt<Action>(param, 0);
  mMission = *mission;
  mFoundLast = *foundLast;
  mSceneData = data ? *data : nullptr;
  if (ExitButton) ExitButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SetupMenuWindow::OnExitClick));
  if (BackButton) BackButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SetupMenuWindow::OnBack));
  if (ImageCompleted) ImageCompleted->SetActive(mMission <= 0);
  if (ImageImcomplete) ImageImcomplete->SetActive(mMission > 0);
  if (LanguageTextBox* title = TitleTextbox.get()) {
    if (mMission <= 0) {
      title->SetTextId(kCompletedTextId);
    } else {
      title->SetParams({std::to_string(mMission)});
      title->SetTextId(kMissionsLeftTextId);
    }
  }
  return true;
}

void SetupMenuWindow::Back() {
  mBackFunc();
  engine::Destroy(gameObject());
}

void SetupMenuWindow::OnExitClick(engine::PointerEventData&) {
  engine::Destroy(gameObject());
  // With 0 missions left and 3 found the award opens; with 0 left and 0 found, with 2 left, or
  // without scene data, the player goes to the selector.
  if (mMission <= 0 && mFoundLast > 0 && mSceneData) {
    engine::Debug::Log(kResultLog + std::to_string(mSceneData->GetFoundKeyCount()) + " this visit " +
                       std::to_string(mFoundLast) + " moons " + std::to_string(mSceneData->GetMoonLevel()));
    OpenModeWindow(kMoonAwardWindow, {mSceneData->GetFoundKeyCount(), mFoundLast, mSceneData->GetMoonLevel(), mSceneData});
    return;
  }
  LeaveToSceneSelector();
}

}  // namespace vh
