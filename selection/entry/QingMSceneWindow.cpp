/*
 * Shows one reward scene with its cost and progress, and starts it if the player's level allows.
 * OnCreated fills the texts and opens the frame; the level is tested once, in OnArmed, which
 * decides both the button's text and whether a tap does anything. A tap then follows the frame's
 * start road back to EnterScene.
 */
#include "selection/entry/QingMSceneWindow.h"

#include <string>

#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

bool QingMSceneWindow::OnCreated(const WindowParams& param) {
  const int* sceneId = ParamAt<int>(param, 0);
  SceneManager* scenes = SceneManager::GetSingleton();
  mSceneInfo = sceneId && scenes ? scenes->GetSceneInfo(*sceneId) : nullptr;
  PlayerData* record = CurrentRecord();
  if (!mSceneInfo || !record) return false;
  SceneData* data = record->GetScene(mSceneInfo->SceneName());
  // Stands in for a scene the player has no record of, so that the total can still be asked for;
  // the progress then starts with "0/".
  const SceneData empty;
  if (StaminaText) StaminaText->SetText(std::to_string(mSceneInfo->Stamina));
  if (ProgressText)
    ProgressText->SetParams({std::to_string(data ? data->GetFoundKeyCount() : 0) + "/" +
                             std::to_string(mSceneInfo->GetTotalStar(data ? *data : empty))});
  if (DescriptionText) DescriptionText->SetParams({mSceneInfo->TotalStar});
  OpenFrame(ParamCallbackAt<Action>(param, 1));
  return true;
}

void QingMSceneWindow::OnArmed() {
  const PlayerData* record = CurrentRecord();
  // The negative test has to come first: cast to unsigned, -1 would become 4294967295 and shut
  // every player out.
  const bool allowed = RequireLevel < 0 || (record && record->level >= static_cast<std::uint32_t>(RequireLevel));
  if (ButtonStartText) ButtonStartText->gameObject()->SetActive(allowed);
  if (ButtonRequireText) {
    ButtonRequireText->gameObject()->SetActive(!allowed);
    if (!allowed) ButtonRequireText->SetParams({std::to_string(RequireLevel)});
  }
  if (allowed)
    Bind(OpenButton.get(), DynamicEventGameObject::PointerEventDataHandler::Bind(this, &QingMSceneWindow::OpenButton_Click));
}

void QingMSceneWindow::OpenButton_Click(engine::PointerEventData&) { StartPlay(mSceneInfo); }

// The result can be ignored, since PayAndSwitch has already cancelled the start when it answers
// false.
void QingMSceneWindow::EnterScene(const SceneInfoPtr& info) { PayAndSwitch(info->SceneId, info->Stamina); }

}  // namespace vh
