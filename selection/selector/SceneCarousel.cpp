/*
 * Builds a row of scene tiles on a snap-to-centre carousel and keeps the centred tile, the info
 * panel and the current id in step. Centre events set the current id and the panel; a tap opens
 * the centred scene at once, or glides to another tile and opens it when the glide settles. The
 * centring and turning tasks move the carousel themselves and raise ignoreOnCenter so that their
 * own jumps are not taken for the player's. BuildTiles has to run before StartCentring, which does
 * nothing without tiles.
 */
#include "selection/selector/SceneCarousel.h"

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/ui/ExecuteEvents.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/AudioClipLoader.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh {
namespace {

// Removes the unlock centring's input blocker however the centring ends.
struct BlockerGuard {
  engine::Ref<engine::GameObject> blocker;
  ~BlockerGuard() { Release(); }
  // Clearing the ref lets the destructor call this again after the explicit release without
  // destroying anything twice.
  void Release() {
    if (engine::GameObject* object = blocker.get()) engine::Destroy(object);
    blocker = nullptr;
  }
};

}  // namespace

void SceneCarousel::BuildTiles(WindowBase* window, const std::vector<std::shared_ptr<const SceneInfo>>& rows,
                               const std::function<bool(const SceneInfo&)>& shows) {
  mCarouselWindow = window;
  // The handlers below sit on other objects and capture a bare this, so each one checks the host
  // ref before it touches the carousel.
  engine::Ref<engine::Component> host(&CarouselHost());
  engine::GameObject* grid = Grid ? Grid->gameObject() : nullptr;
  if (grid && window) {
    for (const auto& info : rows) {
      if (!info || !shows(*info)) continue;
      engine::GameObject* object = window->CreateUI(SceneSelectorItem::kTemplateName, grid);
      auto* tile = object ? object->GetComponent<SceneSelectorItem>() : nullptr;
      if (!tile) continue;
      engine::Ref<SceneSelectorItem> tileRef(tile);
      DynamicEventGameObject* binding = DynamicEventGameObject::Get(object);
      binding->Click.Add([this, host, tileRef](engine::PointerEventData&) {
        SceneSelectorItem* clicked = tileRef.get();
        if (host && clicked) SceneSelectorItem_Click(*clicked);
      });
      ForwardDragsToScroll(*binding);
      // Entries follow creation order because IndexOf's position is handed to SetChildToCenter.
      // With rows 10, 20 and 30 and 20 filtered out, scene 30 has index 1.
      mSceneSelectorItemMap.emplace_back(info->SceneId, tileRef);
      tile->Initial(info, window->GroupName());
    }
  }
  if (vh::GridChildOnCenter* carousel = GridChildOnCenter.get()) {
    carousel->EnterCenter.Add([this, host](engine::Transform* child) {
      if (host) GridChildOnCenter_EnterCenter(child);
    });
    carousel->OnCenter.Add([this, host](engine::Transform* child) {
      if (host) GridChildOnCenter_OnCenter(child);
    });
    carousel->SetupPadding();
  }
  if (Scroll)
    DynamicEventGameObject::Get(Scroll->gameObject())->InitializePotentialDrag.Add([this, host](engine::PointerEventData& data) {
      if (host) Scroll_InitializePotentialDrag(data);
    });
}

void SceneCarousel::ForwardDragsToScroll(DynamicEventGameObject& tile) {
  // The tile's binding handles drags itself, so the event system never offers them to the
  // scroll view under it: a drag or a wheel turn started on a tile moves the carousel too.
  engine::Ref<ScrollViewBase> scroll(Scroll.get());
  // Takes an event kind and makes a handler that replays that kind on the scroll view, so one
  // lambda serves all five hooks.
  auto forward = [scroll](auto kind) {
    return [scroll, kind](engine::PointerEventData& data) {
      if (ScrollViewBase* view = scroll.get()) engine::ExecuteEvents::Execute(view->gameObject(), data, kind);
    };
  };
  tile.InitializePotentialDrag.Add(forward(engine::ExecuteEvents::initializePotentialDrag));
  tile.BeginDrag.Add(forward(engine::ExecuteEvents::beginDragHandler));
  tile.Drag.Add(forward(engine::ExecuteEvents::dragHandler));
  tile.EndDrag.Add(forward(engine::ExecuteEvents::endDragHandler));
  tile.Scroll.Add(forward(engine::ExecuteEvents::scrollHandler));
}

void SceneCarousel::StartCentring(int targetItem, bool playUnlock) {
  engine::StartCoroutine(&CarouselHost(), SetChildOnCenter(targetItem, playUnlock));
}

// Tiles whose object is gone are left out, so a position in this list need not match an IndexOf
// result.
std::vector<SceneSelectorItem*> SceneCarousel::Tiles() const {
  std::vector<SceneSelectorItem*> tiles;
  for (const auto& [id, tile] : mSceneSelectorItemMap)
    if (SceneSelectorItem* item = tile.get()) tiles.push_back(item);
  return tiles;
}

// Counts entries whose tile is gone too; -1 means the id has no tile.
int SceneCarousel::IndexOf(int sceneId) const {
  for (std::size_t i = 0; i < mSceneSelectorItemMap.size(); ++i)
    if (mSceneSelectorItemMap[i].first == sceneId) return static_cast<int>(i);
  return -1;
}

// Null also for a tile without scene info, so callers can use the info unchecked.
SceneSelectorItem* SceneCarousel::TileOf(engine::Transform* child) {
  auto* tile = child ? child->gameObject()->GetComponent<SceneSelectorItem>() : nullptr;
  return tile && tile->SceneInfo ? tile : nullptr;
}

// Either jumps straight to the target or plays the unlock ride: start at the first tile, pause,
// glide to the target, then reveal it. With the default times the reveal comes 2 + 1 + 1 = 4
// seconds after the ride's start at the first tile.
engine::Task SceneCarousel::SetChildOnCenter(int targetItem, bool useDelayTime) {
  if (mSceneSelectorItemMap.empty()) co_return;
  int index = IndexOf(targetItem);
  // An id without a tile falls back to the first one, and targetItem changes with it so that
  // mCurrentItemId ends on a real tile.
  if (index < 0) {
    index = 0;
    targetItem = mSceneSelectorItemMap.front().first;
  }
  engine::Ref<SceneSelectorItem> targetRef = mSceneSelectorItemMap[static_cast<std::size_t>(index)].second;
  ignoreOnCenter = true;
  BlockerGuard guard;
  if (useDelayTime) {
    WindowManager* windows = WindowManager::GetSingleton();
    vh::WindowStack* top = windows ? windows->TopWindowStack() : nullptr;
    guard.blocker = UIUtility::BlockInput(top ? top->gameObject() : CarouselHost().gameObject());
    // Draws the target grey for the ride, whatever the record says, so that PlayUnlock has a
    // change to show.
    if (targetRef) targetRef->RefreshLock(true);
  }
  co_await engine::WaitFrames{2};
  vh::GridChildOnCenter* carousel = GridChildOnCenter.get();
  if (!useDelayTime) {
    if (carousel) carousel->SetChildToCenter(index);
    co_await engine::NextFrame{};
    // Lowered only a frame after the jump, so centre changes raised by it are ignored; the panel
    // and current id are therefore set by hand below.
    ignoreOnCenter = false;
    if (SceneSelectorItem* target = targetRef.get()) {
      OnJumpedTo(*target);
      if (SceneSelectorInfo) SceneSelectorInfo->SetSceneInfo(target->SceneInfo, false);
    }
    mCurrentItemId = targetItem;
    co_return;
  }
  if (carousel) carousel->SetChildToCenter(0);
  // Lowered before the glide, unlike the jump above, so that the panel follows each tile passing
  // the centre.
  ignoreOnCenter = false;
  co_await engine::WaitForSecondsRealtime(AutoSelectItemTime);
  // GridChildOnCenter_EnterCenter passes this on to the panel while the ride lasts.
  mUseDelayTime = true;
  // The refs are read again after each wait, since the objects may have gone in the meantime.
  if (vh::GridChildOnCenter* gliding = GridChildOnCenter.get()) gliding->SetChildToCenter(index, SelectItemTime);
  co_await engine::WaitForSecondsRealtime(SelectItemTime);
  co_await engine::WaitForSecondsRealtime(1.0);
  if (SceneSelectorItem* unlocked = targetRef.get()) unlocked->PlayUnlock();
  guard.Release();
  mUseDelayTime = false;
  mCurrentItemId = targetItem;
}

void SceneCarousel::GridChildOnCenter_EnterCenter(engine::Transform* child) {
  SceneSelectorItem* tile = TileOf(child);
  if (!tile) return;
  // Called even while centre changes are ignored; OnCentreShown below is not.
  OnCentreReached(*tile);
  if (ignoreOnCenter) return;
  // Has to come before the assignment, which would overwrite the previous id it reports.
  OnCentreShown(*tile, mCurrentItemId);
  mCurrentItemId = tile->SceneId();
  if (SceneSelectorInfo) SceneSelectorInfo->ShowSceneInfo(tile->SceneInfo, mUseDelayTime);
  WindowBase* window = mCarouselWindow.get();
  if (window && window->SoundHelper && RollSound) window->SoundHelper->Play(AudioClipFromAsset(*RollSound.asset));
}

// Drops a tap still waiting for its tile to centre, so the snap that ends a new drag opens
// nothing.
void SceneCarousel::Scroll_InitializePotentialDrag(engine::PointerEventData&) { mClickItemId = -1; }

// With scene 10 centred, a tap on 10 opens it; a tap on 20 starts a glide and stores 20 for
// GridChildOnCenter_OnCenter to open.
void SceneCarousel::SceneSelectorItem_Click(SceneSelectorItem& tile) {
  const int id = tile.SceneId();
  if (id == mCurrentItemId) {
    ShowSceneWindow(mCurrentItemId);
    return;
  }
  if (GridChildOnCenter) GridChildOnCenter->SetChildToCenter(IndexOf(id), SelectItemTime);
  mClickItemId = id;
}

void SceneCarousel::GridChildOnCenter_OnCenter(engine::Transform*) {
  // -1 means the carousel settled without a tap, as after a drag.
  if (mClickItemId != -1) ShowSceneWindow(mClickItemId);
}

void SceneCarousel::RefreshSceneState() {
  for (SceneSelectorItem* tile : Tiles()) tile->RefreshLock();
}

void SceneCarousel::OnDeviceOrientation(engine::ScreenOrientation orientation) {
  const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                        orientation == engine::ScreenOrientation::PortraitUpsideDown;
  if (ScrollViewBase* scroll = Scroll.get()) {
    scroll->SetVertical(portrait);
    scroll->SetHorizontal(!portrait);
  }
  engine::GridLayoutGroup* grid = Grid.get();
  if (!grid) return;
  grid->SetConstraint(portrait ? engine::GridLayoutGroup::Constraint::FixedColumnCount
                               : engine::GridLayoutGroup::Constraint::FixedRowCount);
  const engine::Vector2 at = grid->rectTransform()->anchoredPosition();
  // A quarter turn carries the scroll offset to the other axis, and the two mappings undo each
  // other: landscape (-300, 0) becomes portrait (0, 300), which turns back into (-300, 0).
  const engine::Vector2 turned = portrait ? engine::Vector2{at.y, -at.x} : engine::Vector2{-at.y, at.x};
  engine::StartCoroutine(&CarouselHost(), TurnGrid(turned));
  if (GridChildOnCenter) GridChildOnCenter->SetupPadding();
}

engine::Task SceneCarousel::TurnGrid(engine::Vector2 position) {
  co_await engine::NextFrame{};
  // Stays up for a frame after the move, so the shifted grid does not change the current id or the
  // panel.
  ignoreOnCenter = true;
  if (engine::GridLayoutGroup* grid = Grid.get()) grid->rectTransform()->SetAnchoredPosition(position);
  co_await engine::NextFrame{};
  ignoreOnCenter = false;
}

}  // namespace vh
