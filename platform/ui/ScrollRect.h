/*
 * Declares the scroll view's contract with three callers: the event system through the handler
 * interfaces, the layout pass through ILayoutController, and the frame loop through LateUpdate.
 * They share the protected boxes, velocity and drag flag, which subclasses can reach as well. The
 * layout calls depend on order: CalculateLayoutInputHorizontal fills the expand flags and bar
 * sizes that SetLayoutHorizontal and then SetLayoutVertical read.
 */
#pragma once
// Moves one child rect, the content, inside a view rect in answer to drags and the wheel, with
// inertia and an elastic spring at the edges, and reports the content's place as a normalised
// position (0 = left or bottom end, 1 = right or top end). The pointer handlers, the late update,
// SetContentAnchoredPosition, SetNormalizedPosition and StopMovement can be overridden.
#include "platform/object/TreeVersion.h"
#include "platform/math/Vector2.h"
#include "platform/object/Delegate.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class Scrollbar;

// Holds references to the content, viewport and bars rather than owning them; the content may be
// null, and methods check for that or go through IsActive first.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutController {
 public:
  // Unrestricted gets no edge correction, Elastic may overshoot and springs back, Clamped is
  // stopped at the edge.
  enum class MovementType { Unrestricted, Elastic, Clamped };
  // AutoHide only hides the bar when the content fits; the third mode also gives the bar's room to
  // the view, provided the layout step finds view and bars directly under this rect.
  enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

  unsigned uiRoles() const override { return kUiRoleLayoutController; }

  RectTransform* content() const { return mContent.get(); }
  // The inline setters also report a layout change at this object; keep that when adding one.
  void SetContent(RectTransform* value) { mContent = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool horizontal() const { return mHorizontal; }
  void SetHorizontal(bool value) { mHorizontal = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool vertical() const { return mVertical; }
  void SetVertical(bool value) { mVertical = value; TreeVersion::LayoutChangedAt(gameObject()); }
  MovementType movementType() const { return mMovementType; }
  void SetMovementType(MovementType value) { mMovementType = value; TreeVersion::LayoutChangedAt(gameObject()); }
  // Smooth time in seconds of the spring back.
  float elasticity() const { return mElasticity; }
  void SetElasticity(float value) { mElasticity = value; TreeVersion::LayoutChangedAt(gameObject()); }
  bool inertia() const { return mInertia; }
  void SetInertia(bool value) { mInertia = value; TreeVersion::LayoutChangedAt(gameObject()); }
  // Share of the velocity kept after one second of free movement.
  float decelerationRate() const { return mDecelerationRate; }
  void SetDecelerationRate(float value) { mDecelerationRate = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float scrollSensitivity() const { return mScrollSensitivity; }
  void SetScrollSensitivity(float value) { mScrollSensitivity = value; TreeVersion::LayoutChangedAt(gameObject()); }
  RectTransform* viewport() const { return mViewport.get(); }
  void SetViewport(RectTransform* value);
  Scrollbar* horizontalScrollbar() const { return mHorizontalScrollbar.get(); }
  void SetHorizontalScrollbar(Scrollbar* value);
  Scrollbar* verticalScrollbar() const { return mVerticalScrollbar.get(); }
  void SetVerticalScrollbar(Scrollbar* value);
  ScrollbarVisibility horizontalScrollbarVisibility() const { return mHorizontalVisibility; }
  void SetHorizontalScrollbarVisibility(ScrollbarVisibility value) { mHorizontalVisibility = value; TreeVersion::LayoutChangedAt(gameObject()); }
  ScrollbarVisibility verticalScrollbarVisibility() const { return mVerticalVisibility; }
  void SetVerticalScrollbarVisibility(ScrollbarVisibility value) { mVerticalVisibility = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float horizontalScrollbarSpacing() const { return mHorizontalSpacing; }
  void SetHorizontalScrollbarSpacing(float value) { mHorizontalSpacing = value; TreeVersion::LayoutChangedAt(gameObject()); }
  float verticalScrollbarSpacing() const { return mVerticalSpacing; }
  void SetVerticalScrollbarSpacing(float value) { mVerticalSpacing = value; TreeVersion::LayoutChangedAt(gameObject()); }
  // Raised with normalizedPosition whenever the content, its size or the view changed in a frame.
  Delegate<void(Vector2)>& onValueChanged() { return mOnValueChanged; }
  Vector2 velocity() const { return mVelocity; }
  // In units per second; LateUpdate uses it from the next frame on, unless a drag is running.
  void SetVelocity(Vector2 value) { mVelocity = value; TreeVersion::LayoutChangedAt(gameObject()); }

  // The viewport when set, else the own rect.
  RectTransform* viewRect() const;
  bool IsActive() const override;

  // Not const, because the getters refresh the cached boxes before reading them.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  // Also the callback bound to the horizontal scrollbar, as its vertical twin is for the other
  // bar; the signature must fit the bar's value event.
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); TreeVersion::LayoutChangedAt(gameObject()); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); TreeVersion::LayoutChangedAt(gameObject()); }
  // Reads the cached boxes without refreshing them, so the answer is as old as the last bounds
  // update.
  bool hScrollingNeeded() const;
  bool vScrollingNeeded() const;
  // The correction that keeps the content inside the view after moving it by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  static float RubberDelta(float overStretching, float viewSize);

  // Ends the glide only; elastic content beyond an edge still springs back.
  virtual void StopMovement() { mVelocity = {}; }
  void OnScroll(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void LateUpdate() override;
  // Axis 0 is horizontal, 1 vertical. The Vector2 overload and both single-axis setters end here,
  // so one override catches them all. Overriding one overload hides the other in the subclass
  // unless a using declaration brings it back.
  virtual void SetNormalizedPosition(float value, int axis);

  void OnEnable() override;
  void OnDisable() override;
  void CalculateLayoutInputHorizontal() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  // The viewport and scrollbars are plain references and may sit anywhere in the tree.
  bool readsOutsideItsSubtree() const override { return true; }

 protected:
  // The single way by which drag, wheel, spring and glide move the content; SetNormalizedPosition
  // writes the transform directly instead.
  virtual void SetContentAnchoredPosition(Vector2 position);
  void UpdateBounds();
  Bounds GetBounds() const;
  void UpdateScrollbars(Vector2 offset);
  void UpdatePrevData();
  void EnsureLayoutHasRebuilt();
  // After the canvas pass: the post-layout step.
  void OnCanvasesUpdated();

  // In the view's local space, while the content start below is an anchored position; OnDrag adds
  // only the difference of two cursor points to it.
  Vector2 mPointerStartLocalCursor;
  Vector2 mContentStartPosition;
  // In the view's local space. UpdateBounds pads it to at least the view's size, whereas the
  // layout steps store the raw box.
  Bounds mContentBounds;
  Bounds mViewBounds;
  Vector2 mVelocity;
  bool mDragging = false;
  // This and the two boxes below form the snapshot that LateUpdate compares with; UpdatePrevData
  // writes them together.
  Vector2 mPrevPosition;
  Bounds mPrevContentBounds;
  Bounds mPrevViewBounds;
  // False until a canvas pass has run since the last enable.
  bool mHasRebuiltLayout = false;

 private:
  void UpdateScrollbarVisibility();
  void UpdateScrollbarLayout();
  void ListenTo(Scrollbar* bar, int axis, bool listen);

  Ref<RectTransform> mContent;
  bool mHorizontal = true;
  bool mVertical = true;
  MovementType mMovementType = MovementType::Elastic;
  float mElasticity = 0.1f;
  bool mInertia = true;
  float mDecelerationRate = 0.135f;
  float mScrollSensitivity = 1.0f;
  Ref<RectTransform> mViewport;
  Ref<Scrollbar> mHorizontalScrollbar;
  Ref<Scrollbar> mVerticalScrollbar;
  ScrollbarVisibility mHorizontalVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility mVerticalVisibility = ScrollbarVisibility::Permanent;
  // Added to the bar's thickness when the view makes room, so it has an effect only in the
  // expanding mode.
  float mHorizontalSpacing = 0;
  float mVerticalSpacing = 0;
  Delegate<void(Vector2)> mOnValueChanged;
  // Worked out anew in each layout pass from the hierarchy and visibility modes, not a setting.
  bool mHSliderExpand = false;
  bool mVSliderExpand = false;
  float mHSliderHeight = 0;
  float mVSliderWidth = 0;
};

}  // namespace engine
