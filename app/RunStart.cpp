#include "app/RunStart.h"

#include <string>

#include "core/time/DateTimeUtil.h"
#include "modes/runs/RunData.h"
#include "modes/runs/RunRecord.h"
#include "modes/survival/SurvivalSceneTarget.h"
#include "scene/catalogue/SceneManager.h"

namespace vh::app {

std::shared_ptr<ISwitchTarget> RunTargetFor(int mainSceneId) {
  SceneManager* scenes = SceneManager::GetSingleton();
  std::shared_ptr<const SceneInfo> row = scenes ? scenes->GetSceneInfo(mainSceneId) : nullptr;
  if (!row || !scenes->GetRelationInfo(mainSceneId) || !RunData::CanStart(mainSceneId)) return nullptr;
  const std::int64_t refresh = DateTimeUtil::GetTimeStamp() + RunRecord::kRankPeriodSeconds;
  const std::string& name = row->SceneName();
  if (name == "survivalmode") return std::make_shared<SurvivalMainSceneTarget>(mainSceneId, refresh);
  return nullptr;
}

}  // namespace vh::app
