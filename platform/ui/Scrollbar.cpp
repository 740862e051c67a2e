/*
 * Keeps a position from 0 to 1 and a handle size as a share of the track, and shows both by
 * anchoring the handle within its parent. Drags and presses on the track are turned back into a
 * value and pass through Set, which clamps, redraws and notifies. Pointer input needs a handle
 * whose parent is a RectTransform, since that parent serves as the track.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {
namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void Scrollbar::SetHandleRect(RectTransform* value) {
  mHandleRect = value;
  UpdateVisuals();
}

void Scrollbar::SetDirection(Direction value) {
  mDirection = value;
  UpdateVisuals();
}

float Scrollbar::value() const {
  float v = mValue;
  // Rounds on reading and leaves mValue raw. With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
  if (mNumberOfSteps > 1) v = std::round(v * static_cast<float>(mNumberOfSteps - 1)) / static_cast<float>(mNumberOfSteps - 1);
  return v;
}

void Scrollbar::SetSize(float value) {
  mSize = Mathf::Clamp01(value);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
  mNumberOfSteps = std::max(0, value);
  Set(mValue, true);
}

void Scrollbar::Set(float input, bool notify) {
  // Compares the rounded values, so movement within one step redraws but raises no event: with 5
  // steps, 0.26 and 0.3 both read 0.25.
  float before = value();
  mValue = Mathf::Clamp01(input);
  UpdateVisuals();
  if (notify && before != value()) mOnValueChanged.Invoke(value());
}

RectTransform* Scrollbar::container() const {
  RectTransform* handle = mHandleRect.get();
  return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = mHandleRect.get();
  if (!handle) return;
  // The handle travels only over the part of the track it doesn't cover. Size 0.2 and value 0.25
  // give a movement of 0.2, hence anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  float movement = Mathf::Clamp01(value()) * (1 - mSize);
  float lo = reversed() ? 1 - movement - mSize : movement;
  float hi = reversed() ? 1 - movement : movement + mSize;
  Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
  if (axis() == 0) {
    anchorMin.x = lo;
    anchorMax.x = hi;
  } else {
    anchorMin.y = lo;
    anchorMax.y = hi;
  }
  handle->SetAnchorMin(anchorMin);
  handle->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
  // Once this holds, the handle and its parent exist, so callers use both unchecked.
  return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left && container();
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  if (!MayDrag(e)) return;
  mOffset = {};
  RectTransform* handle = mHandleRect.get();
  Vector2 local;
  if (RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera()) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, e.pressEventCamera(), local))
    mOffset = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (MayDrag(e)) UpdateDrag(e);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
  RectTransform* box = container();
  RectTransform* handle = mHandleRect.get();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, e.position, e.pressEventCamera(), local)) return;
  Rect r = box->rect();
  // Gives the low corner of the handle's anchored area, measured from the track's corner; size
  // minus sizeDelta is the part that comes from the anchors.
  Vector2 handleCorner = local - mOffset - r.position() - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
  float parentSize = Along(r.size(), axis());
  float remaining = parentSize * (1 - mSize);
  // A handle that fills the track has nowhere to go, and the division needs a positive length.
  // With a track of 200 and size 0.25, 150 remain, so a corner at 75 gives 0.5.
  if (remaining <= 0) return;
  float v = Along(handleCorner, axis()) / remaining;
  Set(reversed() ? 1 - v : v, true);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!MayDrag(e)) return;
  RectTransform* handle = mHandleRect.get();
  if (RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera())) return;
  // A press on the track: one handle size toward the pointer.
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, e.pressEventCamera(), local)) return;
  float toward = Along(local, axis()) - Along(handle->rect().center(), axis());
  // Reversing swaps which side counts as more. At value 0.5 and size 0.2, a press past the handle
  // gives 0.7, or 0.3 when reversed; Set clamps at the ends.
  float step = (toward > 0) != reversed() ? mSize : -mSize;
  Set(mValue + step, true);
}

}  // namespace engine
