/*
 * Fills in the survival run's rules and bests and starts its switch. Bests are plain counts and
 * show 0 without a player record, and the refresh time handed in selects the period best.
 */
#include "selection/modeentry/SurvivalSceneWindow.h"

#include "core/config/GameSetting.h"
#include "core/switch/LoadingManager.h"
#include "modes/survival/SurvivalSceneTarget.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"

namespace vh {

void SurvivalSceneWindow::ShowTexts() {
  const GameSetting* setting = GameSetting::GetSingleton();
  if (DescriptionText)
    DescriptionText->SetParams({std::to_string(Info()->LimitedTime),
                                std::to_string(setting ? setting->SurvivalAddTimePerRound() : 0),
                                std::to_string(setting ? setting->SurvivalExtendTimes() : 0)});
  PlayerData* record = CurrentRecord();
  SceneData* best = record ? record->GetOrNewScene(kRecordName) : nullptr;
  SetFirstParam(RankHistLvlText.get(), std::to_string(best ? best->success : 0), kAllTimeCountTextId);
}

void SurvivalSceneWindow::ShowWeekBest(std::int64_t refreshTime) {
  PlayerData* record = CurrentRecord();
  SetFirstParam(RankWeekLvlText.get(), std::to_string(record ? record->GetSurvivalRankWeekLevel(refreshTime) : 0),
                kPeriodCountTextId);
}

bool SurvivalSceneWindow::StartRun(std::int64_t refreshTime) {
  // With no loading manager this returns false, which makes PayAndStart give the stamina back.
  LoadingManager* loading = LoadingManager::GetSingleton();
  return loading && loading->SwitchTo(std::make_shared<SurvivalMainSceneTarget>(SceneId(), refreshTime));
}

// Called by PayAndStart only after the switch was accepted, so a refused start leaves the window
// open for another try.
void SurvivalSceneWindow::AfterStart() { engine::Destroy(gameObject()); }

}  // namespace vh
