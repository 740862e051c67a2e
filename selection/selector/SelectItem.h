#pragma once
// The scene selector page of the main window: one tile per shown scene on a snap-to-centre
// carousel with the info panel for the centred tile; a tap on the centred tile opens its entry
// window, a tap on another tile centres it first.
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
#include "ui/views/GridChildOnCenter.h"
#include "ui/views/ScrollViewBase.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
class RectTransform;
}  // namespace engine

namespace vh {

inline constexpr const char* kPopUpUnLockWindowKey = "Key_IsPopUpUnLockWindow";
inline constexpr const char* kComicSceneName = "comic";

class SelectItem : public engine::Component, public IMainWinItem {
 public:
  static constexpr const char* kTemplateName = "SelectorPage";

  engine::Ref<ScrollViewBase> Scroll;
  engine::Ref<engine::GridLayoutGroup> Grid;
  engine::Ref<vh::GridChildOnCenter> GridChildOnCenter;
  engine::Ref<engine::TweenAlpha> ScrollTweenAlpha;
  engine::Ref<SceneSelectorSceneInfo> SceneSelectorInfo;
  float SelectItemTime = 1.0f;
  float AutoSelectItemTime = 2.0f;
  engine::AssetRef<engine::AudioClipAsset> RollSound;
  engine::Ref<engine::RectTransform> BgSprite;
  // True while the page itself moves the carousel: centre changes are not shown then.
  bool ignoreOnCenter = false;

  // The main window's page operations do nothing here.
  void Initial(WindowBase*) override {}
  void OnMainWinItemShow() override {}
  void OnMainWinItemHide() override {}
  void ItemRelease() override {}

  // param: [int targetSceneId, bool playUnlock].
  void Initial(WindowBase* winbase, SceneInfo::SceneShowType showtype, const WindowParams& param);
  void ShowSceneWindow(int sceneId);
  void RefreshSceneState();

  int CurrentItemId() const { return mCurrentItemId; }
  int ClickItemId() const { return mClickItemId; }
  // Tiles in carousel order.
  std::vector<SceneSelectorItem*> Tiles() const;

  void SceneSelectorItem_Click(SceneSelectorItem& tile);
  void GridChildOnCenter_EnterCenter(engine::Transform* child);
  void GridChildOnCenter_OnCenter(engine::Transform* child);
  void Scroll_InitializePotentialDrag(engine::PointerEventData&);

 private:
  engine::Task SetChildOnCenter(int targetItem, bool useDelayTime);
  int IndexOf(int sceneId) const;

  std::vector<std::pair<int, engine::Ref<SceneSelectorItem>>> mSceneSelectorItemMap;
  int mCurrentItemId = -1;
  int mClickItemId = -1;
  int mTargetItem = -1;
  bool mUseDelayTime = false;
  engine::Ref<WindowBase> mWindowBase;
};

}  // namespace vh
