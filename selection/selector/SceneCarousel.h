#pragma once
// What the selector page and the selector window share: the tiles on a snap-to-centre carousel,
// the centring sequence, the tap rules and the orientation re-lay. The owner supplies the entry
// dispatch and the component that runs the carousel's tasks.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scene/data/SceneInfo.h"
#include "selection/selector/SceneSelectorItem.h"
#include "selection/selector/SceneSelectorSceneInfo.h"
#include "ui/screen/IDeviceOrientationHandler.h"
#include "ui/views/GridChildOnCenter.h"
#include "ui/views/ScrollViewBase.h"

namespace engine {
struct PointerEventData;
class Transform;
}  // namespace engine

namespace vh {

class DynamicEventGameObject;
class WindowBase;

class SceneCarousel : public IDeviceOrientationHandler {
 public:
  engine::Ref<ScrollViewBase> Scroll;
  engine::Ref<engine::GridLayoutGroup> Grid;
  engine::Ref<vh::GridChildOnCenter> GridChildOnCenter;
  engine::Ref<engine::TweenAlpha> ScrollTweenAlpha;
  engine::Ref<SceneSelectorSceneInfo> SceneSelectorInfo;
  float SelectItemTime = 1.0f;
  float AutoSelectItemTime = 2.0f;
  engine::AssetRef<engine::AudioClipAsset> RollSound;
  // True while the carousel itself moves: centre changes are not shown then.
  bool ignoreOnCenter = false;

  virtual void ShowSceneWindow(int sceneId) = 0;
  void RefreshSceneState();
  // Portrait scrolls vertically with a fixed column count, landscape horizontally with a fixed
  // row count; the grid's position turns with the screen one frame later.
  void OnDeviceOrientation(engine::ScreenOrientation orientation) override;

  int CurrentItemId() const { return mCurrentItemId; }
  int ClickItemId() const { return mClickItemId; }
  // Tiles in carousel order.
  std::vector<SceneSelectorItem*> Tiles() const;

  void SceneSelectorItem_Click(SceneSelectorItem& tile);
  void GridChildOnCenter_EnterCenter(engine::Transform* child);
  void GridChildOnCenter_OnCenter(engine::Transform* child);
  void Scroll_InitializePotentialDrag(engine::PointerEventData&);

 protected:
  // The owner's own component: it runs the carousel's tasks and sounds its roll.
  virtual engine::Component& CarouselHost() = 0;
  // A tile reached the centre, before the ignore check.
  virtual void OnCentreReached(SceneSelectorItem&) {}
  // A shown centre change, before the current id moves on from previousId.
  virtual void OnCentreShown(SceneSelectorItem&, int /*previousId*/) {}
  // The centring jumped to its target; the panel is set next.
  virtual void OnJumpedTo(SceneSelectorItem&) {}

  // A tile per row that passes, in the rows' order, under the grid, from the window's UI group;
  // then the carousel's events are hooked and its edge insets set.
  void BuildTiles(WindowBase* window, const std::vector<std::shared_ptr<const SceneInfo>>& rows,
                  const std::function<bool(const SceneInfo&)>& shows);
  void StartCentring(int targetItem, bool playUnlock);

 private:
  engine::Task SetChildOnCenter(int targetItem, bool useDelayTime);
  engine::Task TurnGrid(engine::Vector2 position);
  void ForwardDragsToScroll(DynamicEventGameObject& tile);
  int IndexOf(int sceneId) const;
  static SceneSelectorItem* TileOf(engine::Transform* child);

  std::vector<std::pair<int, engine::Ref<SceneSelectorItem>>> mSceneSelectorItemMap;
  int mCurrentItemId = -1;
  int mClickItemId = -1;
  bool mUseDelayTime = false;
  engine::Ref<WindowBase> mCarouselWindow;
};

}  // namespace vh
