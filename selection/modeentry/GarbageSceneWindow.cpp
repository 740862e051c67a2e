/*
 * Fills the garbage entry window and starts its run, with bests kept under one fixed record name.
 */
#include "selection/modeentry/GarbageSceneWindow.h"

#include "modes/endless/EndlessData.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"

namespace vh {

void GarbageSceneWindow::ShowTexts() {
  ShowEndlessRules();
  PlayerData* record = CurrentRecord();
  // Unlike the endless window, the key does not depend on the scene that was tapped.
  SceneData* best = record ? record->GetOrNewScene(kRecordName) : nullptr;
  SetFirstParam(RankHistLvlText.get(), std::to_string(best ? best->success : 0), kAllTimeCountTextId);
}

void GarbageSceneWindow::ShowWeekBest(std::int64_t refreshTime) {
  PlayerData* record = CurrentRecord();
  SetFirstParam(RankWeekLvlText.get(), std::to_string(record ? record->GetGarbageRankWeekLevel(refreshTime) : 0),
                kPeriodCountTextId);
}

// Uses the same EndlessData as the endless mode; the scene id tells the runs apart.
bool GarbageSceneWindow::StartRun(std::int64_t refreshTime) {
  return SwitchDestroyingAtFadeIn(std::make_shared<EndlessData>(SceneId(), refreshTime));
}

}  // namespace vh
