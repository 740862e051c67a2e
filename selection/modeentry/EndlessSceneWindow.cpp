/*
 * Fills the endless entry window from the tapped scene and starts its run, using the scene's name
 * as the key for both bests.
 */
#include "selection/modeentry/EndlessSceneWindow.h"

#include "modes/endless/EndlessData.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"

namespace vh {

void EndlessSceneWindow::ShowTexts() {
  if (TitleText) TitleText->SetTextId(Info()->Name);
  ShowEndlessRules();
  PlayerData* record = CurrentRecord();
  // The record is looked up by scene name, so each endless scene keeps its own best.
  SceneData* best = record ? record->GetOrNewScene(Info()->SceneName()) : nullptr;
  SetFirstParam(RankHistLvlText.get(), std::to_string(best ? best->success : 0), kAllTimeCountTextId);
}

void EndlessSceneWindow::ShowWeekBest(std::int64_t refreshTime) {
  PlayerData* record = CurrentRecord();
  SetFirstParam(RankWeekLvlText.get(),
                std::to_string(record ? record->GetEndlessRankWeekLevel(refreshTime, Info()->SceneName()) : 0),
                kPeriodCountTextId);
}

// The run data takes the refresh time it was started under.
bool EndlessSceneWindow::StartRun(std::int64_t refreshTime) {
  return SwitchDestroyingAtFadeIn(std::make_shared<EndlessData>(SceneId(), refreshTime));
}

}  // namespace vh
