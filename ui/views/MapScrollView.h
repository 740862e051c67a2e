#pragma once
// The scroll view of the picture maps: a scroll view that also zooms its content, by a
// two-finger pinch read from the raw touches and by the mouse wheel, always about the point
// under the fingers or the pointer. Hard limits hold during the gesture; a scale tween springs
// the zoom back into the resting range afterwards.
#include "platform/math/Vector2.h"
#include "platform/object/Delegate.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenScale.h"
#include "ui/views/ScrollViewBase.h"

namespace vh {

class MapScrollView : public ScrollViewBase {
 public:
  using PreScaleHander = engine::Callback<void(float, engine::Vector2, engine::Vector2)>;
  using ScaleHandler = engine::Callback<void()>;

  float MouseScaleRatio = 0.05f;
  float TouchScaleRatio = 0.05f;
  float MaxScaleRatio = 2.0f;
  float MinScaleRatio = 0.3f;
  float MaxScaleLimit = 2.5f;
  float MinScaleLimit = 0.2f;
  float ScaleDuration = 0.3f;
  // (deltaScale, screen centre, local centre) before each pinch step.
  engine::Delegate<void(float, engine::Vector2, engine::Vector2)> PreScale;
  // After each zoom step.
  engine::Delegate<void()> Scale;

  bool DisableScale() const { return mDisableScale; }
  void SetDisableScale(bool value) { mDisableScale = value; }

  void Start() override;
  void LateUpdate() override;
  // Two touches down: the drag handlers stand aside for the pinch.
  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  // The wheel zooms instead of scrolling.
  void OnScroll(engine::PointerEventData& data) override;

  // One zoom step by 1 + deltaScale about centerPos, a point of the content's local space.
  void ScaleContent(float deltaScale, engine::Vector2 centerPos);
  // Through the root canvas's camera, or none for a screen overlay.
  static bool ScreenPointToLocalPointInRectangle(engine::RectTransform& rect, engine::Vector2 screenPoint,
                                                 engine::Vector2& localPoint);

 private:
  void UpdatePinch();

  engine::Ref<engine::TweenScale> mTweenScale;
  bool mDisableScale = false;
  int mTouchCount = 0;
};

}  // namespace vh
