/*
 * Prepares and starts the load of one sub-scene of the run. Preload looks up the scene's row,
 * updates the player's last-scene marks for a main target, and starts the load with two callbacks:
 * one checks the loaded object, the other hands it the run.
 */
#include "modes/volume/VolumeSceneTarget.h"

#include <string>

#include "platform/log/Debug.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/loading/IModeLogic.h"
#include "scene/loading/ModeSwitchTarget.h"
#include "scene/services/IScenePlayer.h"

namespace vh {

WaitReturn VolumeSceneTarget::Preload() {
  SceneManager* scenes = SceneManager::GetSingleton();
  std::shared_ptr<const vh::SceneInfo> info = scenes ? scenes->GetSceneInfo(TargetSceneId()) : nullptr;
  IScenePlayer* player = ScenePlayer();
  if (mMainTarget) {
    // Only logged; the method goes on and passes the null row to SetRow.
    if (!info) engine::Debug::LogError(kModeSceneNotFound + std::to_string(TargetSceneId()));
    if (player && mVolumeData && mVolumeData->MainSceneInfo()) {
      // Both marks get the main scene's id, not that of the sub-scene being loaded.
      player->SetLastSceneId(mVolumeData->MainSceneInfo()->SceneId);
      player->SetLastMasterSceneId(mVolumeData->MainSceneInfo()->SceneId);
    }
  }
  SetRow(info, info && player ? player->GetOrNewScene(info->SceneName()) : nullptr);
  // The callback captures its own shared pointer, so the run's data lives as long as the callback
  // does.
  std::shared_ptr<IModeData> data = mVolumeData;
  StartLoad(
      [](engine::GameObject& object) {
        // An empty string means the object has mode logic; otherwise the text says what is
        // lacking.
        return object.GetComponent<IModeLogic>() ? std::string() : std::string("the run's scene has no mode logic.");
      },
      [data](engine::GameObject& object) {
        if (IModeLogic* logic = object.GetComponent<IModeLogic>()) logic->ModeSceneInitial(data);
      });
  return WaitReturn::Continue;
}

}  // namespace vh
