/*
 * Starts the load of the sub-scene that a run's data names and hands that data to the scene's mode
 * logic. The constructor fixes the scene id, Preload records the ids and starts the load, and the
 * inherited Postload waits for its end.
 */
#include "scene/loading/ModeSwitchTarget.h"

#include "platform/log/Debug.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/loading/IModeLogic.h"
#include "scene/services/IScenePlayer.h"

namespace vh {

// The base reads the id before data is moved into mData; without data the id is 0.
ModeSwitchTarget::ModeSwitchTarget(std::shared_ptr<IModeData> data, FadeInAction onFadeInFunc)
    : SceneTargetBase(data ? data->CurrentSceneId() : 0), mData(std::move(data)), mOnFadeInFunc(std::move(onFadeInFunc)) {}

WaitReturn ModeSwitchTarget::Preload() {
  if (mOnFadeInFunc) mOnFadeInFunc();
  SceneManager* scenes = SceneManager::GetSingleton();
  std::shared_ptr<const vh::SceneInfo> info = scenes ? scenes->GetSceneInfo(TargetSceneId()) : nullptr;
  if (!info) engine::Debug::LogError(kModeSceneNotFound + std::to_string(TargetSceneId()));
  IScenePlayer* player = ScenePlayer();
  std::shared_ptr<const vh::SceneInfo> main = mData ? mData->MainSceneInfo() : nullptr;
  // Both last ids take the run's main scene, while the record below belongs to the sub-scene.
  if (player && main) {
    player->SetLastSceneId(main->SceneId);
    player->SetLastMasterSceneId(main->SceneId);
  }
  SetRow(info, info && player ? player->GetOrNewScene(info->SceneName()) : nullptr);
  std::shared_ptr<IModeData> data = mData;
  StartLoad(
      [](engine::GameObject& object) {
        // A non-empty answer fails the load before the scene is initialised.
        return object.GetComponent<IModeLogic>() ? std::string() : std::string("the run's scene has no mode logic.");
      },
      [data](engine::GameObject& object) {
        if (IModeLogic* logic = object.GetComponent<IModeLogic>()) logic->ModeSceneInitial(data);
      });
  return WaitReturn::Continue;
}

}  // namespace vh
