/*
 * Loads the scene of a survival round and hands the run's shared data to the logic found in it.
 * The main target creates that data and begins at the first sub-scene; a sub target takes over
 * existing data and loads the sub-scene at its current position.
 */
#include "modes/survival/SurvivalSceneTarget.h"

#include <string>

#include "modes/survival/SceneSurvivalTimeLogic.h"
#include "platform/log/Debug.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/loading/ModeSwitchTarget.h"
#include "scene/services/IScenePlayer.h"

namespace vh {

SurvivalSceneTarget::SurvivalSceneTarget(std::shared_ptr<SurvivalData> data, int sceneId, bool logMissingRow)
    : SceneTargetBase(sceneId), mSurvivalData(std::move(data)), mLogMissingRow(logMissingRow) {}

WaitReturn SurvivalSceneTarget::Preload() {
  SceneManager* scenes = SceneManager::GetSingleton();
  std::shared_ptr<const vh::SceneInfo> info = scenes ? scenes->GetSceneInfo(TargetSceneId()) : nullptr;
  // Only the main target asks for this message; a sub target passes on a missing row without
  // logging it here.
  if (!info && mLogMissingRow) engine::Debug::LogError(kModeSceneNotFound + std::to_string(TargetSceneId()));
  IScenePlayer* player = ScenePlayer();
  SetRow(info, info && player ? player->GetOrNewScene(info->SceneName()) : nullptr);
  std::shared_ptr<SurvivalData> data = mSurvivalData;
  StartLoad(
      [](engine::GameObject& object) {
        return object.GetComponent<SceneSurvivalTimeLogic>() ? std::string()
                                                             : std::string("the survival round's scene has no survival logic.");
      },
      [data](engine::GameObject& object) {
        // The lambda captures the shared pointer and not the target, so the data stays alive until
        // the scene's logic takes it.
        if (auto* logic = object.GetComponent<SceneSurvivalTimeLogic>()) logic->SceneInitial(data);
      });
  return WaitReturn::Continue;
}

namespace {

std::shared_ptr<SurvivalData> StartRun(int mainSceneId, std::int64_t rankRefreshTime) {
  auto data = std::make_shared<SurvivalData>(mainSceneId, rankRefreshTime);
  if (IScenePlayer* player = ScenePlayer()) {
    // The id remembered is the main scene's, not that of the sub-scene actually loaded.
    player->SetLastSceneId(mainSceneId);
    player->SetLastMasterSceneId(mainSceneId);
  }
  return data;
}

}  // namespace

// Delegates because the base needs both the data and the first id taken from it, so the data must
// exist before the base is built.
SurvivalMainSceneTarget::SurvivalMainSceneTarget(int mainSceneId, std::int64_t rankRefreshTime)
    : SurvivalMainSceneTarget(StartRun(mainSceneId, rankRefreshTime)) {}

SurvivalMainSceneTarget::SurvivalMainSceneTarget(const std::shared_ptr<SurvivalData>& data)
    : SurvivalSceneTarget(data, data->GetFirstSceneId(), true) {}

SurvivalSubSceneTarget::SurvivalSubSceneTarget(const std::shared_ptr<SurvivalData>& data)
    : SurvivalSceneTarget(data, data->GetCurrentSceneId(), false) {}

}  // namespace vh
