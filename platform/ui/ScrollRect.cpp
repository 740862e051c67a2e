/*
 * Turns drags, wheel steps, inertia and scrollbar values into positions of the content. The work
 * rests on two cached boxes, mViewBounds and mContentBounds, both in the view's local space; they
 * must be refreshed before offsets or normalised positions are derived from them. Drag and wheel
 * handlers write through SetContentAnchoredPosition, while scrollbars come in through
 * SetNormalizedPosition. LateUpdate applies spring and glide, then compares with the previous
 * snapshot to update the bars and raise the change event. The layout methods separately fit the
 * view around bars that take up room.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Scrollbar.h"

namespace engine {
namespace {

float Along(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
// Returns a reference so that per-axis code can write into the vector in place.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

bool IsPrimary(const PointerEventData& e) { return e.button == PointerEventData::InputButton::Left; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  RectTransform* view = mViewport.get();
  return view ? view : rectTransform();
}

// Includes the content check, which is why the handlers may dereference mContent once this has
// returned true.
bool ScrollRect::IsActive() const { return UIBehaviour::IsActive() && mContent; }

void ScrollRect::SetViewport(RectTransform* value) { mViewport = value; }

// Adding and removing build the same binding from object and method, so a removal can match the
// earlier addition. Keep both on this one path.
void ScrollRect::ListenTo(Scrollbar* bar, int axis, bool listen) {
  if (!bar) return;
  auto callback = axis == 0 ? Callback<void(float)>::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition)
                            : Callback<void(float)>::Bind(this, &ScrollRect::SetVerticalNormalizedPosition);
  if (listen) bar->onValueChanged().Add(callback);
  else bar->onValueChanged().Remove(callback);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* value) {
  // The old bar is released before the reference is replaced, or it would go on driving this
  // object. While disabled the new bar is only stored; OnEnable subscribes it later.
  ListenTo(mHorizontalScrollbar.get(), 0, false);
  mHorizontalScrollbar = value;
  if (isActiveAndEnabled()) ListenTo(value, 0, true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* value) {
  ListenTo(mVerticalScrollbar.get(), 1, false);
  mVerticalScrollbar = value;
  if (isActiveAndEnabled()) ListenTo(value, 1, true);
}

void ScrollRect::OnEnable() {
  ListenTo(mHorizontalScrollbar.get(), 0, true);
  ListenTo(mVerticalScrollbar.get(), 1, true);
  LayoutRebuilder::Register(this, this);
  Canvas::willRenderCanvases().Add(Callback<void()>::Bind(this, &ScrollRect::OnCanvasesUpdated));
}

void ScrollRect::OnDisable() {
  Canvas::willRenderCanvases().Remove(Callback<void()>::Bind(this, &ScrollRect::OnCanvasesUpdated));
  LayoutRebuilder::Unregister(this);
  ListenTo(mHorizontalScrollbar.get(), 0, false);
  ListenTo(mVerticalScrollbar.get(), 1, false);
  // After the next enable, bounds can't be relied on until a canvas pass has run, so the flag
  // makes EnsureLayoutHasRebuilt force one. Clearing the velocity keeps an old glide from
  // resuming.
  mHasRebuiltLayout = false;
  mVelocity = {};
}

// --- bounds and offsets ---

Bounds ScrollRect::GetBounds() const {
  RectTransform* c = mContent.get();
  if (!c) return {};
  // Going through world space takes in the content's own scale and rotation as well as those of
  // objects between it and the view. A rotated content gives the upright box around its four
  // corners.
  auto corners = RectTransformUtility::GetWorldCorners(*c);
  Matrix4x4 toView = RectTransformUtility::WorldToLocalMatrix(*viewRect());
  // Starts as an empty box on the first corner; starting from a default box would pull the view's
  // origin into the result.
  Bounds b{toView.MultiplyPoint(corners[0]), {}};
  for (int i = 1; i < 4; ++i) b.Encapsulate(toView.MultiplyPoint(corners[static_cast<size_t>(i)]));
  return b;
}

void ScrollRect::UpdateBounds() {
  Rect view = viewRect()->rect();
  mViewBounds = Bounds::FromCenterSize(view.center(), Vector3{view.width, view.height, 0});
  mContentBounds = GetBounds();
  RectTransform* c = mContent.get();
  if (!c) return;
  Vector3 size = mContentBounds.size(), centre = mContentBounds.center;
  Vector2 pivot = c->pivot();
  // Content smaller than the view is padded to the view's size, with the pivot deciding where the
  // padding goes. With a view from -50 to 50 and content from -50 to 10 at pivot x 0, the excess
  // is 40, the centre moves from -20 to 0 and the box becomes -50 to 50. The left edge stays put,
  // so CalculateOffset finds nothing to correct.
  Vector3 excess = mViewBounds.size() - size;
  if (excess.x > 0) {
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = mViewBounds.size().x;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = mViewBounds.size().y;
  }
  mContentBounds = Bounds::FromCenterSize(centre, size);
}

// Works on the cached boxes, so call UpdateBounds first. With a view from 0 to 100 and content
// from 0 to 300, a delta of 20 opens a gap on the left: lo.x is 20 and the offset is -20. A
// disabled axis gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (mMovementType == MovementType::Unrestricted) return offset;
  Vector3 lo = mContentBounds.min() + Vector3{delta.x, delta.y, 0};
  Vector3 hi = mContentBounds.max() + Vector3{delta.x, delta.y, 0};
  Vector3 viewLo = mViewBounds.min(), viewHi = mViewBounds.max();
  if (mHorizontal) {
    if (lo.x > viewLo.x) offset.x = viewLo.x - lo.x;
    else if (hi.x < viewHi.x) offset.x = viewHi.x - hi.x;
  }
  if (mVertical) {
    if (hi.y < viewHi.y) offset.y = viewHi.y - hi.y;
    else if (lo.y > viewLo.y) offset.y = viewLo.y - lo.y;
  }
  return offset;
}

// Damps a pull past the edge: the result keeps the sign, grows ever more slowly and stays below
// the view size. A pull of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// The 0.01 slack keeps rounding noise from switching a bar on when content and view are equally
// large, as they are after UpdateBounds has padded small content.
bool ScrollRect::hScrollingNeeded() const { return mContentBounds.size().x > mViewBounds.size().x + 0.01f; }
bool ScrollRect::vScrollingNeeded() const { return mContentBounds.size().y > mViewBounds.size().y + 0.01f; }

// --- pointer handlers ---

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (!IsPrimary(e)) return;
  // A press stops a running glide even if no drag follows.
  mVelocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsPrimary(e) || !IsActive()) return;
  UpdateBounds();
  // Reset first, so that a failed projection leaves zero instead of the point of an earlier drag.
  mPointerStartLocalCursor = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), e.position, e.pressEventCamera(),
                                                           mPointerStartLocalCursor);
  // OnDrag derives each position from this start and the start cursor, not from the previous
  // frame, so rubber-band damping doesn't build up over a drag.
  mContentStartPosition = mContent->anchoredPosition();
  mDragging = true;
}

// Has no IsActive check, so the flag also clears when the content has gone. The velocity gathered
// in LateUpdate stays and carries the glide.
void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (!IsPrimary(e)) return;
  mDragging = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!mDragging || !IsPrimary(e) || !IsActive()) return;
  Vector2 local;
  // Uses the camera of the press, as OnBeginDrag did, so both cursor points are measured alike
  // even when the pointer is over another canvas by now.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  Vector2 position = mContentStartPosition + (local - mPointerStartLocalCursor);
  // The boxes describe where the content is now, so the delta is the step from the current
  // position, not from the start of the drag.
  Vector2 offset = CalculateOffset(position - mContent->anchoredPosition());
  position += offset;
  if (mMovementType == MovementType::Elastic) {
    // Adding the offset has already put the content at the edge; this lets part of the pull back
    // in. Pulled 100 too far in a view of 100, offset is -100, and subtracting -35.5 leaves the
    // content 35.5 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, mViewBounds.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, mViewBounds.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive()) return;
  // Wheel input may arrive before the first canvas pass, when the content may not have its
  // laid-out size yet.
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y *= -1;  // wheel down is positive, the UI's up is positive
  // With one free axis, the stronger wheel component drives it. In a vertical-only view, (3, -1)
  // becomes (0, 3), so a sideways wheel still scrolls.
  if (mVertical && !mHorizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (mHorizontal && !mVertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = mContent->anchoredPosition() + delta * mScrollSensitivity;
  // Only Clamped is held at the edge here; Elastic may overshoot and is drawn back by LateUpdate.
  if (mMovementType == MovementType::Clamped) position += CalculateOffset(position - mContent->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = mContent.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  // A locked axis keeps its current coordinate, whatever the caller computed. An unchanged
  // position returns early and leaves the transform unwritten.
  if (!mHorizontal) position.x = current.x;
  if (!mVertical) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
}

// --- the frame ---

void ScrollRect::EnsureLayoutHasRebuilt() {
  // The guard keeps a call made during a layout rebuild from starting another canvas pass inside
  // it. OnCanvasesUpdated sets the flag that ends the forcing.
  if (!mHasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = mContent.get();
  if (!c) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  // A zero delta asks how far the content is out of place right now.
  Vector2 offset = CalculateOffset({});
  // Spring and glide pause while dragging, since OnDrag owns the position then. The dt test skips
  // frames in which no time passed.
  if (dt > 0 && !mDragging && (offset != Vector2{} || mVelocity != Vector2{})) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& velocity = Along(mVelocity, axis);
      if (mMovementType == MovementType::Elastic && Along(offset, axis) != 0) {
        float current = Along(position, axis);
        // The target is the edge itself, current plus offset. SmoothDamp reads and updates the
        // velocity by reference, so a glide that runs past the edge flows into the spring without
        // a jump.
        Along(position, axis) = Mathf::SmoothDamp(current, current + Along(offset, axis), velocity, mElasticity,
                                                  std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(velocity) < 1) velocity = 0;
      } else if (mInertia) {
        // Raising the rate to dt makes the decay independent of frame length. At 0.135, a speed of
        // 1000 falls to about 367 after half a second and 135 after a full one, however many
        // frames that took. Below 1 unit per second it counts as stopped.
        velocity *= std::pow(mDecelerationRate, dt);
        if (std::fabs(velocity) < 1) velocity = 0;
        Along(position, axis) += velocity * dt;
      } else {
        velocity = 0;
      }
    }
    if (mMovementType == MovementType::Clamped) {
      // The glide may have crossed an edge in this step, so the planned move is checked again
      // before it is written.
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dt > 0 && mDragging && mInertia) {
    // Must run before UpdatePrevData, as it needs the previous position. The blend smooths uneven
    // input: a frame of 0.02 s takes 20% of the new speed, and one of 0.1 s or longer takes all of
    // it.
    Vector2 newVelocity = (c->anchoredPosition() - mPrevPosition) / dt;
    float t = std::min(1.0f, dt * 10);
    mVelocity = Vector2::LerpUnclamped(mVelocity, newVelocity, t);
  }
  // Compares both boxes as well as the position, so a resized view or content is reported even if
  // the content didn't move. The snapshot is taken after the listeners have run.
  if (!(mViewBounds == mPrevViewBounds) || !(mContentBounds == mPrevContentBounds) ||
      c->anchoredPosition() != mPrevPosition) {
    UpdateScrollbars(offset);
    mOnValueChanged.Invoke(normalizedPosition());
    UpdatePrevData();
  }
  UpdateScrollbarVisibility();
}

void ScrollRect::UpdatePrevData() {
  RectTransform* c = mContent.get();
  mPrevPosition = c ? c->anchoredPosition() : Vector2{};
  mPrevViewBounds = mViewBounds;
  mPrevContentBounds = mContentBounds;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (Scrollbar* bar = mHorizontalScrollbar.get()) {
    float contentSize = mContentBounds.size().x;
    // The handle shows the visible share: a view of 100 over content of 400 gives 0.25. An
    // overshoot of 20 shrinks it to 0.2. Without any extent the handle fills the track.
    bar->SetSize(contentSize > 0 ? Mathf::Clamp01((mViewBounds.size().x - std::fabs(offset.x)) / contentSize) : 1);
    bar->SetValue(horizontalNormalizedPosition());
  }
  if (Scrollbar* bar = mVerticalScrollbar.get()) {
    float contentSize = mContentBounds.size().y;
    bar->SetSize(contentSize > 0 ? Mathf::Clamp01((mViewBounds.size().y - std::fabs(offset.y)) / contentSize) : 1);
    bar->SetValue(verticalNormalizedPosition());
  }
}

void ScrollRect::UpdateScrollbarVisibility() {
  auto apply = [](Scrollbar* bar, ScrollbarVisibility visibility, bool axisEnabled, bool needed) {
    if (!bar) return;
    // A permanent bar follows whether its axis is enabled; both automatic modes follow only
    // whether the content overflows.
    bool wanted = visibility == ScrollbarVisibility::Permanent ? axisEnabled : needed;
    if (bar->gameObject()->activeSelf() != wanted) bar->gameObject()->SetActive(wanted);
  };
  apply(mVerticalScrollbar.get(), mVerticalVisibility, mVertical, vScrollingNeeded());
  apply(mHorizontalScrollbar.get(), mHorizontalVisibility, mHorizontal, hScrollingNeeded());
}

// --- normalised position ---

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  float contentSize = mContentBounds.size().x, viewSize = mViewBounds.size().x;
  // Nothing is hidden, so the division below would be by zero; the answer is one end or the other.
  if (contentSize <= viewSize) return mViewBounds.min().x > mContentBounds.min().x ? 1.0f : 0.0f;
  // With a view starting at 0 and 100 wide, and content 300 wide starting at -50, this is 50 / 200
  // = 0.25. It isn't clamped: during an elastic overshoot it goes below 0 or above 1.
  return (mViewBounds.min().x - mContentBounds.min().x) / (contentSize - viewSize);
}

float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  float contentSize = mContentBounds.size().y, viewSize = mViewBounds.size().y;
  if (contentSize <= viewSize) return mViewBounds.min().y > mContentBounds.min().y ? 1.0f : 0.0f;
  return (mViewBounds.min().y - mContentBounds.min().y) / (contentSize - viewSize);
}

Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = mContent.get();
  if (!c) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  // The reverse of the getters: with 200 hidden and a value of 0.25, the content's low edge
  // belongs 50 below the view's. The local position then shifts by the gap between that edge and
  // the present one.
  float hidden = Along(mContentBounds.size(), axis) - Along(mViewBounds.size(), axis);
  float contentMin = Along(mViewBounds.min(), axis) - value * hidden;
  Vector3 local = c->localPosition();
  float target = Along(local, axis) + contentMin - Along(mContentBounds.min(), axis);
  // A value that matches the present place, such as one coming back from a scrollbar, ends here
  // and leaves the velocity alone.
  if (std::fabs(Along(local, axis) - target) <= 0.01f) return;
  if (axis == 0) local.x = target;
  else local.y = target;
  c->SetLocalPosition(local);
  // Otherwise LateUpdate would glide away from the position just set.
  Along(mVelocity, axis) = 0;
  UpdateBounds();
}

// --- layout: scrollbars that expand the view ---

void ScrollRect::CalculateLayoutInputHorizontal() {
  RectTransform* own = rectTransform();
  auto childOfOwn = [own](const RectTransform* rt) { return rt && rt->parent() == own; };
  RectTransform* hBar = mHorizontalScrollbar ? mHorizontalScrollbar->rectTransform() : nullptr;
  RectTransform* vBar = mVerticalScrollbar ? mVerticalScrollbar->rectTransform() : nullptr;
  // Making room works only when the view and the bars present are direct children of this rect,
  // because the later steps place them by anchors relative to it. Without a viewport the view is
  // the own rect, so neither axis expands.
  bool direct = childOfOwn(viewRect()) && (!hBar || childOfOwn(hBar)) && (!vBar || childOfOwn(vBar));
  mHSliderExpand = direct && hBar && mHorizontalVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
  mVSliderExpand = direct && vBar && mVerticalVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
  mHSliderHeight = hBar ? hBar->rect().height : 0;
  mVSliderWidth = vBar ? vBar->rect().width : 0;
}

void ScrollRect::SetLayoutHorizontal() {
  RectTransform* view = viewRect();
  auto recompute = [&] {
    // The content may wrap or stretch with the view, so it is laid out again before being
    // measured. These boxes are the raw ones, without the padding of UpdateBounds.
    LayoutRebuilder::ForceRebuildLayoutImmediate(mContent.get());
    Rect r = view->rect();
    mViewBounds = Bounds::FromCenterSize(r.center(), Vector3{r.width, r.height, 0});
    mContentBounds = GetBounds();
  };
  if (mHSliderExpand || mVSliderExpand) {
    // Begins as if no bar were shown, with the view filling its parent; the steps below then take
    // room away.
    view->SetAnchorMin({0, 0});
    view->SetAnchorMax({1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    recompute();
  }
  // The vertical bar comes first: a narrower view can change the content, so the horizontal
  // question is asked only after measuring again.
  if (mVSliderExpand && vScrollingNeeded()) {
    view->SetSizeDelta({-(mVSliderWidth + mVerticalSpacing), view->sizeDelta().y});
    recompute();
  }
  if (mHSliderExpand && hScrollingNeeded()) {
    view->SetSizeDelta({view->sizeDelta().x, -(mHSliderHeight + mHorizontalSpacing)});
    recompute();
  }
  // The horizontal bar's height may have made vertical scrolling necessary after all. With a view
  // of 100 by 100, content 110 by 95 and bars 10 thick without spacing, 95 fits at first, but not
  // in the 90 that remain. A sizeDelta.x of 0 shows that the width wasn't reduced yet.
  if (mVSliderExpand && vScrollingNeeded() && view->sizeDelta().x == 0 && view->sizeDelta().y < 0)
    view->SetSizeDelta({-(mVSliderWidth + mVerticalSpacing), view->sizeDelta().y});
}

void ScrollRect::SetLayoutVertical() {
  // Relies on the boxes left by SetLayoutHorizontal, so it has to run after that step.
  UpdateScrollbarLayout();
  Rect r = viewRect()->rect();
  mViewBounds = Bounds::FromCenterSize(r.center(), Vector3{r.width, r.height, 0});
  mContentBounds = GetBounds();
}

void ScrollRect::UpdateScrollbarLayout() {
  if (mVSliderExpand && mHorizontalScrollbar) {
    RectTransform* bar = mHorizontalScrollbar->rectTransform();
    bar->SetAnchorMin({0, bar->anchorMin().y});
    bar->SetAnchorMax({1, bar->anchorMax().y});
    bar->SetAnchoredPosition({0, bar->anchoredPosition().y});
    // Stops the horizontal bar short of the corner when the vertical one is needed: 20 thick with
    // spacing 0 gives a size delta of -20. Otherwise the bar spans the full width.
    bar->SetSizeDelta({vScrollingNeeded() ? -(mVSliderWidth + mVerticalSpacing) : 0, bar->sizeDelta().y});
  }
  if (mHSliderExpand && mVerticalScrollbar) {
    RectTransform* bar = mVerticalScrollbar->rectTransform();
    bar->SetAnchorMin({bar->anchorMin().x, 0});
    bar->SetAnchorMax({bar->anchorMax().x, 1});
    bar->SetAnchoredPosition({bar->anchoredPosition().x, 0});
    bar->SetSizeDelta({bar->sizeDelta().x, hScrollingNeeded() ? -(mHSliderHeight + mHorizontalSpacing) : 0});
  }
}

void ScrollRect::OnCanvasesUpdated() {
  if (!mContent || !isActiveAndEnabled()) return;
  UpdateBounds();
  UpdateScrollbars({});
  // Makes the state after layout the baseline, so the next LateUpdate reports only what changes
  // from here on.
  UpdatePrevData();
  mHasRebuiltLayout = true;
}

}  // namespace engine
