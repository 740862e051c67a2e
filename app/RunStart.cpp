/*
 * Picks the kind of run from the scene's row, by its name or its type, and builds that run's data
 * with a refresh time common to all kinds. Survival makes its target directly; the other kinds are
 * asked for their next target, which on fresh data is the first. On null, PlayOnStart enters the
 * scene directly instead.
 */
#include "app/RunStart.h"

#include <optional>
#include <string>
#include <vector>

#include "core/config/GameSetting.h"
#include "core/time/DateTimeUtil.h"
#include "modes/adventure/AdventureData.h"
#include "modes/endless/EndlessData.h"
#include "modes/passthrough/PassThroughData.h"
#include "modes/runs/RunData.h"
#include "modes/runs/RunRecord.h"
#include "modes/survival/SurvivalSceneTarget.h"
#include "modes/volume/VolumeData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"

namespace vh::app {

std::shared_ptr<ISwitchTarget> RunTargetFor(int mainSceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  std::shared_ptr<const SceneInfo> row = scenes ? scenes->GetSceneInfo(mainSceneId) : nullptr;
  // The row is tested first, which also guards scenes: without a SceneManager the row is null and
  // the calls after it are not reached.
  if (!row || !scenes->GetRelationInfo(mainSceneId) || !RunData::CanStart(mainSceneId)) return nullptr;
  const std::int64_t refresh = DateTimeUtil::GetTimeStamp() + RunRecord::kRankPeriodSeconds;
  const std::string& name = row->SceneName();
  if (name == "survivalmode") return std::make_shared<SurvivalMainSceneTarget>(mainSceneId, refresh);
  const GameSetting* setting = GameSetting::GetSingleton();
  // Without settings the count is 0 and the run is still built.
  const int count = setting ? setting->PassThroughSceneCount() : 0;
  if (name == "passthroughmode") {
    auto data = std::make_shared<PassThroughData>(mainSceneId, refresh, count);
    if (SceneData* record = data->MainSceneData()) record->AddEnter();
    return data->GetNextSceneTarget({});
  }
  if (name == "adventuremode") {
    // The choice window's first offer, with the first prop.
    auto data = std::make_shared<AdventureData>(mainSceneId, refresh);
    const std::optional<std::vector<int>> offer = data->GenerateRandomScene(3);
    // The choice is set before the target is asked for. With no offer, the first sub-scene is
    // taken.
    data->SetChooseByUser(offer ? offer->front() : data->SubSceneIds().front(), GamePropType::Half);
    return data->GetNextSceneTarget({});
  }
  // Tested after the names above but before "volumemode": a row of one of these types with that
  // name becomes an endless run.
  if (row->Type == SceneInfo::SceneType::Endless || row->Type == SceneInfo::SceneType::Garbage)
    return std::make_shared<EndlessData>(mainSceneId, refresh)->GetNextSceneTarget({});
  if (name == "volumemode") return std::make_shared<VolumeData>(mainSceneId, refresh, count)->GetNextSceneTarget({});
  return nullptr;
}

}  // namespace vh::app
