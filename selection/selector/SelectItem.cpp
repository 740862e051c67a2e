#include "selection/selector/SelectItem.h"

#include "platform/device/PlayerPrefs.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "scene/data/SceneData.h"
#include "selection/entry/MasterTipWindow.h"
#include "selection/selector/EntryDispatch.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/AudioClipLoader.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

// Removes the unlock centring's input blocker however the centring ends.
struct BlockerGuard {
  engine::Ref<engine::GameObject> blocker;
  ~BlockerGuard() { Release(); }
  void Release() {
    if (engine::GameObject* object = blocker.get()) engine::Destroy(object);
    blocker = nullptr;
  }
};

}  // namespace

void SelectItem::Initial(WindowBase* winbase, SceneInfo::SceneShowType showtype, const WindowParams& param) {
  const int* target = ParamAt<int>(param, 0);
  const bool* playUnlock = ParamAt<bool>(param, 1);
  mTargetItem = target ? *target : -1;
  mWindowBase = winbase;
  SceneManager* scenes = SceneManager::GetSingleton();
  engine::GameObject* grid = Grid ? Grid->gameObject() : nullptr;
  if (scenes && grid && winbase) {
    for (const auto& info : scenes->SceneInfoOrder()) {
      if (!info || info->Enable != 1 || info->ShowType != showtype) continue;
      engine::GameObject* object = winbase->CreateUI(SceneSelectorItem::kTemplateName, grid);
      auto* tile = object ? object->GetComponent<SceneSelectorItem>() : nullptr;
      if (!tile) continue;
      engine::Ref<SelectItem> self(this);
      engine::Ref<SceneSelectorItem> tileRef(tile);
      DynamicEventGameObject::Get(object)->Click.Add([self, tileRef](engine::PointerEventData&) {
        SelectItem* page = self.get();
        SceneSelectorItem* clicked = tileRef.get();
        if (page && clicked) page->SceneSelectorItem_Click(*clicked);
      });
      mSceneSelectorItemMap.emplace_back(info->SceneId, tileRef);
      tile->Initial(info, winbase->GroupName());
    }
  }
  if (vh::GridChildOnCenter* carousel = GridChildOnCenter.get()) {
    carousel->EnterCenter.Add(engine::Callback<void(engine::Transform*)>::Bind(this, &SelectItem::GridChildOnCenter_EnterCenter));
    carousel->OnCenter.Add(engine::Callback<void(engine::Transform*)>::Bind(this, &SelectItem::GridChildOnCenter_OnCenter));
    carousel->SetupPadding();
  }
  if (Scroll)
    DynamicEventGameObject::Get(Scroll->gameObject())
        ->InitializePotentialDrag.Add(
            DynamicEventGameObject::PointerEventDataHandler::Bind(this, &SelectItem::Scroll_InitializePotentialDrag));
  UIUtility::SetBgFullScreen(BgSprite.get());
  engine::StartCoroutine(this, SetChildOnCenter(mTargetItem, playUnlock && *playUnlock));
}

std::vector<SceneSelectorItem*> SelectItem::Tiles() const {
  std::vector<SceneSelectorItem*> tiles;
  for (const auto& [id, tile] : mSceneSelectorItemMap)
    if (SceneSelectorItem* item = tile.get()) tiles.push_back(item);
  return tiles;
}

int SelectItem::IndexOf(int sceneId) const {
  for (std::size_t i = 0; i < mSceneSelectorItemMap.size(); ++i)
    if (mSceneSelectorItemMap[i].first == sceneId) return static_cast<int>(i);
  return -1;
}

engine::Task SelectItem::SetChildOnCenter(int targetItem, bool useDelayTime) {
  if (mSceneSelectorItemMap.empty()) co_return;
  int index = IndexOf(targetItem);
  if (index < 0) {
    index = 0;
    targetItem = mSceneSelectorItemMap.front().first;
  }
  SceneSelectorItem* target = mSceneSelectorItemMap[static_cast<std::size_t>(index)].second.get();
  engine::Ref<SceneSelectorItem> targetRef(target);
  ignoreOnCenter = true;
  BlockerGuard guard;
  if (useDelayTime) {
    WindowManager* windows = WindowManager::GetSingleton();
    vh::WindowStack* top = windows ? windows->TopWindowStack() : nullptr;
    guard.blocker = UIUtility::BlockInput(top ? top->gameObject() : gameObject());
    if (target) target->RefreshLock(true);
  }
  co_await engine::WaitFrames{2};
  vh::GridChildOnCenter* carousel = GridChildOnCenter.get();
  if (!useDelayTime) {
    if (carousel) carousel->SetChildToCenter(index);
    co_await engine::NextFrame{};
    ignoreOnCenter = false;
    if (SceneSelectorInfo && targetRef) SceneSelectorInfo->SetSceneInfo(targetRef->SceneInfo, false);
    mCurrentItemId = targetItem;
    co_return;
  }
  if (carousel) carousel->SetChildToCenter(0);
  ignoreOnCenter = false;
  co_await engine::WaitForSecondsRealtime(AutoSelectItemTime);
  mUseDelayTime = true;
  if (carousel) carousel->SetChildToCenter(index, SelectItemTime);
  co_await engine::WaitForSecondsRealtime(SelectItemTime);
  co_await engine::WaitForSecondsRealtime(1.0);
  if (SceneSelectorItem* unlocked = targetRef.get()) unlocked->PlayUnlock();
  guard.Release();
  mUseDelayTime = false;
  mCurrentItemId = targetItem;
}

void SelectItem::GridChildOnCenter_EnterCenter(engine::Transform* child) {
  auto* tile = child ? child->gameObject()->GetComponent<SceneSelectorItem>() : nullptr;
  if (!tile || !tile->SceneInfo) return;
  if (tile->SceneInfo->SceneName() == kComicSceneName) {
    PlayerData* record = CurrentRecord();
    const SceneData* data = record ? record->GetScene(kComicSceneName) : nullptr;
    if (data && data->success != 0 && engine::PlayerPrefs::GetInt(kPopUpUnLockWindowKey, 0) == 0) {
      WindowManager* windows = WindowManager::GetSingleton();
      if (vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr)
        stack->CreateWindow(UnLockNextLevelWindow::kWindowName, UnLockNextLevelWindow::kUIGroup, {});
      engine::PlayerPrefs::SetInt(kPopUpUnLockWindowKey, 1);
    }
  }
  if (ignoreOnCenter) return;
  mCurrentItemId = tile->SceneId();
  if (SceneSelectorInfo) SceneSelectorInfo->ShowSceneInfo(tile->SceneInfo, mUseDelayTime);
  WindowBase* window = mWindowBase.get();
  if (window && window->SoundHelper && RollSound) window->SoundHelper->Play(AudioClipFromAsset(*RollSound.asset));
}

void SelectItem::Scroll_InitializePotentialDrag(engine::PointerEventData&) { mClickItemId = -1; }

void SelectItem::SceneSelectorItem_Click(SceneSelectorItem& tile) {
  const int id = tile.SceneId();
  if (id == mCurrentItemId) {
    ShowSceneWindow(mCurrentItemId);
    return;
  }
  if (GridChildOnCenter) GridChildOnCenter->SetChildToCenter(IndexOf(id), SelectItemTime);
  mClickItemId = id;
}

void SelectItem::GridChildOnCenter_OnCenter(engine::Transform*) {
  if (mClickItemId != -1) ShowSceneWindow(mClickItemId);
}

void SelectItem::ShowSceneWindow(int sceneId) { vh::ShowSceneWindow(sceneId, ScrollTweenAlpha.get(), DispatchRoads::AllModes); }

void SelectItem::RefreshSceneState() {
  for (SceneSelectorItem* tile : Tiles()) tile->RefreshLock();
}

}  // namespace vh
