/*
 * Picks the entry window for a scene and opens it on the active window stack. The choice is a pure
 * function of the scene's row, the player's master access and the caller's roads; the opening
 * looks up the row and the player record, plays the carousel's fade and hands the new window an
 * action that plays it back.
 */
#include "selection/selector/EntryDispatch.h"

#include "platform/log/Debug.h"
#include "platform/object/Ref.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneInfo.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

EntryTarget EntryTargetFor(const SceneInfo& info, bool mastersOpen, DispatchRoads roads) {
  using Type = SceneInfo::SceneType;
  const Type type = info.Type;
  // Tested first, so while masters are closed a master scene never reaches its mode window. A
  // separator gives the tip window even when they are open.
  if (type == Type::MasterSeparator || (info.IsMaster() && !mastersOpen)) return {"MasterTipWindow", "mastertip", true};
  if (type == Type::Setup) return {"GameSetupWindow", "sceneselector", false};
  if (type == Type::EndSeparator) return {"EndWindow2", "end", false};
  // With ScenesOnly a Survival scene skips this switch and gets the plain SceneWindow; with
  // AllModes it gets SurvivalSceneWindow.
  if (roads == DispatchRoads::AllModes) {
    switch (type) {
      case Type::Survival: return {"SurvivalSceneWindow", "survivalscene", true};
      case Type::Adventure: return {"AdventureSceneWindow", "adventurescene", true};
      case Type::PassThrough: return {"PassThroughSceneWindow", "passthroughscene", true};
      case Type::Volume: return {"VolumeSceneWindow", "volumescene", true};
      case Type::Endless: return {"EndlessSceneWindow", "endlessscene", true};
      case Type::Reward: return {"QingMSceneWindow", "reward", true};
      case Type::Garbage: return {"GarbageSceneWindow", "garbagescene", true};
      case Type::ClimbingTower: return {"TowerSceneWindow", "towerscene", true};
      default: break;
    }
  }
  return {"SceneWindow", "sceneselector", true};
}

engine::GameObject* ShowSceneWindow(int sceneId, engine::TweenAlpha* scrollTween, DispatchRoads roads) {
  SceneManager* scenes = SceneManager::GetSingleton();
  auto info = scenes ? scenes->GetSceneInfo(sceneId) : nullptr;
  if (!info) {
    engine::Debug::LogError(kNoFoundSceneIdLog + std::to_string(sceneId));
    return nullptr;
  }
  PlayerData* record = CurrentRecord();
  const EntryTarget target = EntryTargetFor(*info, record && record->OpenMaster(), roads);
  if (scrollTween) {
    scrollTween->ResetAll();
    scrollTween->PlayForward();
  }
  engine::Ref<engine::TweenAlpha> tween(scrollTween);
  // Runs when the window goes back, maybe long after this call, so the tween is looked up again
  // and a null one is skipped.
  Action onBack([tween] {
    if (engine::TweenAlpha* fade = tween.get()) {
      fade->ResetToBeginning();
      fade->PlayReverse();
    }
  });
  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return nullptr;
  // The back action is the second parameter after a scene id, but the first when there is none.
  return target.withSceneId ? stack->CreateWindow(target.window, target.group, {sceneId, onBack})
                            : stack->CreateWindow(target.window, target.group, {onBack});
}

}  // namespace vh
