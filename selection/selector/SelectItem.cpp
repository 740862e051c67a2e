/*
 * Runs the selector page for one show type. Initial builds the tiles and starts the centring, and
 * later events arrive through the overrides: a centred tile may raise the unlock notice, a tap
 * opens an entry window in any mode, and a message refreshes the lock states.
 */
#include "selection/selector/SelectItem.h"

#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "selection/entry/MasterTipWindow.h"
#include "selection/selector/EntryDispatch.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void SelectItem::Initial(WindowBase* winbase, SceneInfo::SceneShowType showtype, const WindowParams& param) {
  const int* target = ParamAt<int>(param, 0);
  const bool* playUnlock = ParamAt<bool>(param, 1);
  mTargetItem = target ? *target : -1;
  const SceneManager* scenes = SceneManager::GetSingleton();
  if (!scenes) {
    engine::Debug::LogError("SelectorPage: no scene catalogue");
    return;
  }
  // A tile needs Enable to be exactly 1 and the page's own show type; the others are left out.
  BuildTiles(winbase, scenes->SceneInfoOrder(), [showtype](const SceneInfo& info) { return info.Enable == 1 && info.ShowType == showtype; });
  UIUtility::SetBgFullScreen(BgSprite.get());
  StartCentring(mTargetItem, playUnlock && *playUnlock);
}

void SelectItem::OnCentreReached(SceneSelectorItem& tile) {
  if (tile.SceneInfo->SceneName() != kComicSceneName) return;
  PlayerData* record = CurrentRecord();
  const SceneData* data = record ? record->GetScene(kComicSceneName) : nullptr;
  // The notice needs a finished "comic" scene in the player's record and a stored key that is
  // still 0, which is also the default when the key was never written.
  if (!data || data->success == 0 || engine::PlayerPrefs::GetInt(kPopUpUnLockWindowKey, 0) != 0) return;
  WindowManager* windows = WindowManager::GetSingleton();
  if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr)
    stack->CreateWindow(UnLockNextLevelWindow::kWindowName, UnLockNextLevelWindow::kUIGroup, {});
  engine::PlayerPrefs::SetInt(kPopUpUnLockWindowKey, 1);
}

void SelectItem::ShowSceneWindow(int sceneId) { vh::ShowSceneWindow(sceneId, ScrollTweenAlpha.get(), DispatchRoads::AllModes); }

bool SelectItem::ReceiveMessage(std::string_view name, const std::any&) {
  // False tells the caller that this page did not handle the message.
  if (name != kRefreshSceneStateMessage) return false;
  RefreshSceneState();
  return true;
}

}  // namespace vh
