#pragma once
// Turns the standard scroll rect on its object into a recycling list: the item objects under
// the content are laid out once by the content's layout group, then moved from one end of the
// list to the other as they scroll out of view. Each move is reported so that the owner fills
// the item with the entry it now shows. Finite mode (BigList) walks over ListCount entries and
// stops at both ends; the endless mode loops.
#include <memory>
#include <vector>

#include "platform/loop/TaskRunner.h"
#include "platform/object/Delegate.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace vh {

class ScrollRectLoopModifier : public engine::Component {
 public:
  enum class ChildPos { First = 0, Last = 1 };
  // The item list is shared with the owner that passes it to Init.
  using ItemList = std::shared_ptr<std::vector<engine::Ref<engine::RectTransform>>>;
  using OnChildChangeHandler = engine::Callback<void(int, engine::Transform*)>;
  using OnChildRefreshHandler = engine::Callback<void(const ItemList&)>;

  static constexpr const char* kNoScrollRect = "ScrollRectLoopModifier: no ScrollRect component found";
  static constexpr const char* kBothDirections =
      "ScrollRectLoopModifier: scrolling in both directions is not supported, choose one direction";

  engine::Delegate<void(int, engine::Transform*)> ChildChange;
  engine::Delegate<void(const ItemList&)> ChildRefresh;
  bool BigList = false;
  int ListCount = 0;
  float Space = 0;
  bool InitByUser = false;
  float Treshold = 100;

  void Awake() override;
  void Init(bool bigList, ItemList items, int listCount, float space, float treshold);
  void Init();
  // Takes this modifier's listener off the scroll rect, clears the item list and switches
  // the layout components back on.
  void Release();
  void Refresh();
  bool TouchPreChildChange(ChildPos pos, engine::Transform* item);
  void TouchChildChange(int id, engine::Transform* item);

  // Length of n entries of itemDim with their gaps and the group's insets.
  static float GetContentSize(float itemDim, int n, float startDim, float endDim, float space);
  void SetContentSize();

  const ItemList& items() const { return mItems; }
  int topIndex() const { return mTopIndex; }
  int endIndex() const { return mEndIndex; }
  float recordOffsetY() const { return mRecordOffsetY; }
  float recordOffsetX() const { return mRecordOffsetX; }
  bool hasDisabledGridComponents() const { return mHasDisabledGridComponents; }

 private:
  void OnScroll(engine::Vector2 pos);
  void DisableGridComponents();
  void SetLayoutEnabled(bool enabled);
  engine::Vector2 PositionInScrollRect(const engine::RectTransform& item) const;

  engine::Ref<engine::ScrollRect> mScrollRect;
  engine::Ref<engine::ContentSizeFitter> mContentSizeFitter;
  engine::Ref<engine::VerticalLayoutGroup> mVerticalLayoutGroup;
  engine::Ref<engine::HorizontalLayoutGroup> mHorizontalLayoutGroup;
  engine::Ref<engine::GridLayoutGroup> mGridLayoutGroup;
  bool mIsVertical = false;
  bool mIsHorizontal = false;
  float mDisableMarginX = 0;
  float mDisableMarginY = 0;
  bool mHasDisabledGridComponents = false;
  ItemList mItems = std::make_shared<std::vector<engine::Ref<engine::RectTransform>>>();
  int mItemCount = 0;
  float mRecordOffsetX = 0;
  float mRecordOffsetY = 0;
  int mTopIndex = 0;
  int mEndIndex = 0;
  bool mInitial = false;
  engine::TaskHandle mRefreshTask;
};

}  // namespace vh
