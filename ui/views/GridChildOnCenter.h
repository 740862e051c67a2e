#pragma once
// Turns a scroll view whose content is a grid into a carousel: the child nearest the middle is
// the current one, children scale and fade by their distance from the middle, and a release
// or a wheel step glides the grid so that the current child (or its neighbour after a fast
// release) sits in the middle.
#include <limits>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Delegate.h"
#include "platform/object/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "ui/views/ScrollViewBase.h"

namespace vh {

class GridChildOnCenter : public engine::Component {
 public:
  using OnCenterHandler = engine::Callback<void(engine::Transform*)>;
  using OnEnterCenterHandler = engine::Callback<void(engine::Transform*)>;

  engine::Delegate<void(engine::Transform*)> OnCenter;
  engine::Delegate<void(engine::Transform*)> EnterCenter;
  engine::Ref<ScrollViewBase> ScrollView;
  engine::Ref<engine::GridLayoutGroup> Grid;
  bool EnableScale = false;
  float ScaleFrom = 1;
  float ScaleTo = 2;
  engine::AnimationCurve ScaleCurve;
  bool EnableAlpha = false;
  float AlphaFrom = 0;
  float AlphaTo = 1;
  engine::AnimationCurve AlphaCurve;
  bool Capture = false;
  engine::AnimationCurve CaptureCurve;
  float CaptureSpeed = 12;
  float CaptureTime = 1;

  void Start() override;
  void Update() override;

  void SetChildToCenter(int child, float time);
  void SetChildToCenter(int child);
  void SetupPadding();
  int CurrentChild() const { return mCurrentChild; }
  void SetCurrentChild(int value) { mCurrentChild = value; }
  int ItemCount() const;
  engine::Vector2 CalculateItemDisByCenter(int row, int column) const;
  float CalculateItemDisByCenter(int index) const;
  float GetDimension() const;
  void Refresh();

 private:
  bool IsVertical() const;
  engine::Transform* ChildAt(int index) const;
  void MoveGridTo(float share);
  void OnPotentialDrag(engine::PointerEventData& data);
  void OnBeginDrag(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);
  void OnEndDrag(engine::PointerEventData& data);
  void OnScroll(engine::PointerEventData& data);

  float mDragSpeed = 0;
  engine::Ref<engine::RectTransform> mGridRect;
  engine::Vector2 mLastGridPosition{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  std::vector<engine::Ref<engine::CanvasGroup>> mChildCanvasGroups;
  int mCurrentChild = -1;
  float mCurrentDistance = 0;
  bool mGliding = false;
  float mGlideDistance = 0;
  float mGlideTime = 0;
  float mGlideElapsed = 0;
  engine::Vector2 mGlideStart;
};

}  // namespace vh
