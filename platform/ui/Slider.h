/*
 * Declares a control whose value lives in its own units while its drawing and dragging work on a
 * 0..1 position between the limits. normalizedValue and SetNormalizedValue convert between the
 * two. The pointer handlers add value changes on top of the press and selection behaviour
 * inherited from Selectable.
 */
#pragma once
// A value between a minimum and a maximum shown by a fill rect and a handle; a press or drag
// in its area sets the value from the pointer.
#include "platform/object/Delegate.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect() const { return mFillRect.get(); }
  void SetFillRect(RectTransform* value);
  RectTransform* handleRect() const { return mHandleRect.get(); }
  void SetHandleRect(RectTransform* value);
  Direction direction() const { return mDirection; }
  void SetDirection(Direction value);
  float minValue() const { return mMinValue; }
  void SetMinValue(float value);
  float maxValue() const { return mMaxValue; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return mWholeNumbers; }
  void SetWholeNumbers(bool value);
  float value() const;
  // Listeners hear of a change only if the clamped value differs from the stored one; the variant
  // below never calls them.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);
  Delegate<void(float)>& onValueChanged() { return mOnValueChanged; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;

 private:
  // 0 selects x and width, 1 selects y and height.
  int axis() const { return mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1; }
  // True when the value grows toward the left or the bottom, where positions are mirrored as 1 -
  // n.
  bool reversed() const { return mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom; }
  float ClampValue(float input) const;
  void Set(float input, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
  bool MayDrag(const PointerEventData& e) const;

  Ref<RectTransform> mFillRect;
  // Its parent is the drag area; the fill's parent serves only when there is no handle.
  Ref<RectTransform> mHandleRect;
  Direction mDirection = Direction::LeftToRight;
  float mMinValue = 0;
  float mMaxValue = 1;
  bool mWholeNumbers = false;
  float mValue = 0;
  // Where the handle was grabbed, in the handle's local space; zero after a press elsewhere.
  Vector2 mOffset;
  Delegate<void(float)> mOnValueChanged;
};

}  // namespace engine
