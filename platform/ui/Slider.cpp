/*
 * Keeps a number within its limits, mirrors it into the anchors of the fill and handle, and
 * converts pointer positions back into that number. Each value change passes through Set, which
 * clamps, stores, redraws and then notifies. A press either records where the handle was grabbed
 * or jumps to the pointer, and later drags reuse that offset in UpdateDrag.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetFillRect(RectTransform* value) {
  mFillRect = value;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* value) {
  mHandleRect = value;
  UpdateVisuals();
}
void Slider::SetDirection(Direction value) {
  mDirection = value;
  UpdateVisuals();
}
// Moving a limit can move the value: with 0.2 stored, a minimum of 0.5 raises it to 0.5 and
// listeners are told.
void Slider::SetMinValue(float value) {
  mMinValue = value;
  Set(mValue, true);
}
void Slider::SetMaxValue(float value) {
  mMaxValue = value;
  Set(mValue, true);
}
void Slider::SetWholeNumbers(bool value) {
  mWholeNumbers = value;
  Set(mValue, true);
}

// The limits are sorted first, so a slider running from 10 down to 0 still clamps to 0..10.
float Slider::ClampValue(float input) const {
  float v = Mathf::Clamp(input, std::min(mMinValue, mMaxValue), std::max(mMinValue, mMaxValue));
  return mWholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return mWholeNumbers ? std::round(mValue) : mValue; }

float Slider::normalizedValue() const {
  // Equal limits leave no span to divide by, so the position is taken as the start.
  if (Mathf::Approximately(mMinValue, mMaxValue)) return 0;
  return Mathf::InverseLerp(mMinValue, mMaxValue, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(mMinValue, mMaxValue, v)); }

void Slider::Set(float input, bool notify) {
  float clamped = ClampValue(input);
  bool changed = clamped != mValue;
  mValue = clamped;
  // Runs even when the value is unchanged, because new limits shift its relative position.
  // Listeners come last and so see the stored value and the updated visuals.
  UpdateVisuals();
  if (changed && notify) mOnValueChanged.Invoke(mValue);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (RectTransform* fill = mFillRect.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    float& a = axis() == 0 ? (reversed() ? lo.x : hi.x) : (reversed() ? lo.y : hi.y);
    // The fill spans from the starting edge to n. At n = 0.3 LeftToRight sets the anchors to
    // 0..0.3, and RightToLeft sets them to 0.7..1.
    a = reversed() ? 1 - n : n;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = mHandleRect.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    float at = reversed() ? 1 - n : n;
    // Both anchors meet at one point along the axis, while the other axis stays stretched over
    // 0..1.
    if (axis() == 0) lo.x = hi.x = at;
    else lo.y = hi.y = at;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* handle = mHandleRect.get();
  RectTransform* fill = mFillRect.get();
  auto* area = dynamic_cast<RectTransform*>(handle ? handle->parent() : fill ? fill->parent() : nullptr);
  if (!area) return;
  Rect r = area->rect();
  float size = axis() == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera(), local)) return;
  // Makes the point relative to the rect's corner, less the grab offset. With a width of 200, a
  // corner at -100 and a local x of -40, the distance is 60 and n is 0.3, or 0.7 when reversed.
  local = local - r.position() - mOffset;
  float n = Mathf::Clamp01((axis() == 0 ? local.x : local.y) / size);
  SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  // Cleared before the choice below, so a jump to the pointer is not shifted by an earlier grab.
  mOffset = {};
  RectTransform* handle = mHandleRect.get();
  Vector2 local;
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera()) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, e.pressEventCamera(), local)) {
    mOffset = local;  // grabbed the handle: keep it under the finger
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (MayDrag(e)) UpdateDrag(e);
}

// The input module turns the threshold on at each press and then calls this, so the slider follows
// the first movement.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
