/*
 * Shows the pass-through run's texts and starts the run. The bests are kept in milliseconds and
 * shown through Seconds2, so 83450 reads "83.45", and without a player record they read "0.00".
 * StartRun builds the run data and switches first, then counts the entry.
 */
#include "selection/modeentry/PassThroughSceneWindow.h"

#include "core/switch/LoadingManager.h"
#include "modes/passthrough/PassThroughData.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/data/SceneInfo.h"

namespace vh {

void PassThroughSceneWindow::ShowTexts() {
  if (DescriptionText) DescriptionText->SetParams({std::to_string(PassThroughSceneCount())});
  PlayerData* record = CurrentRecord();
  SceneData* best = record ? record->GetOrNewScene(kRecordName) : nullptr;
  SetFirstParam(RankHistLvlText.get(), Seconds2(best ? best->success : 0), kAllTimeTimeTextId);
}

void PassThroughSceneWindow::ShowWeekBest(std::int64_t refreshTime) {
  PlayerData* record = CurrentRecord();
  // From the milliseconds in double precision: the single-precision seconds would show 100000.01.
  SetFirstParam(RankWeekLvlText.get(), Seconds2(record ? record->GetPassThroughRankWeekLevelRaw(refreshTime) : 0),
                kPeriodTimeTextId);
}

bool PassThroughSceneWindow::StartRun(std::int64_t refreshTime) {
  // Uses the fixed main scene, not the tapped one, which is also the scene CanEnter checked
  // through RunMainSceneId.
  auto data = std::make_shared<PassThroughData>(kMainSceneId, refreshTime, PassThroughSceneCount());
  const bool started = SwitchDestroyingAtFadeIn(data);
  // The entry is counted only for a run that started.
  if (started) {
    // When the run data has no scene record, the player's record under the main scene's name is
    // used instead.
    SceneData* main = data->MainSceneData();
    PlayerData* record = CurrentRecord();
    if (!main && record && data->MainSceneInfo()) main = record->GetOrNewScene(data->MainSceneInfo()->SceneName());
    if (main) main->AddEnter();
  }
  return started;
}

}  // namespace vh
