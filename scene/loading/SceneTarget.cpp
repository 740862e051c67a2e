/*
 * Prepares the switch to one catalogue scene: it records where the player was, takes the scene's
 * record and starts the load. A missing row or record isn't stopped here; the load fails on it and
 * Postload opens the failed-load window.
 */
#include "scene/loading/SceneTarget.h"

#include "scene/catalogue/SceneManager.h"
#include "scene/services/IScenePlayer.h"

namespace vh {

WaitReturn SceneTarget::Preload() {
  SceneManager* scenes = SceneManager::GetSingleton();
  IScenePlayer* player = ScenePlayer();
  std::shared_ptr<const vh::SceneInfo> info = scenes ? scenes->GetSceneInfo(TargetSceneId()) : nullptr;
  if (scenes && player) {
    int mainId = scenes->GetMainIdByRelationId(TargetSceneId());
    // A main scene reuses the row already found; a sub-scene needs its main scene's row, whose
    // ShowType picks the id to record.
    std::shared_ptr<const vh::SceneInfo> main = mainId == TargetSceneId() ? info : scenes->GetSceneInfo(mainId);
    player->SetLastSceneId(mainId);
    using Show = vh::SceneInfo::SceneShowType;
    if (main) {
      switch (main->ShowType) {
        case Show::SST_SHOWINTHIRD: player->SetLastPlayerMakerSceneId(mainId); break;
        case Show::SST_SHOWINSECOND: player->SetLastMasterSceneId(mainId); break;
        case Show::SST_SHOWINFIRST: player->SetLastNoramlSceneId(mainId); break;
        default: break;
      }
    }
  }
  SetRow(info, info && player ? player->GetOrNewScene(info->SceneName()) : nullptr);
  StartLoad();
  return WaitReturn::Continue;
}

}  // namespace vh
