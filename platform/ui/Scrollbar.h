/*
 * Declares a Selectable that also takes part in dragging, so presses, drag starts and drag moves
 * all reach one object. Both public value setters end in Set and differ only in the notify flag.
 * The direction is split by axis and reversed into a line of travel and a sense along it, while
 * the value, size and offset are kept between pointer events.
 */
#pragma once
// A handle sliding in its container: value 0..1, handle size 0..1, optional steps. Dragging the
// handle sets the value; a press on the track moves it one handle size toward the pointer.
#include "platform/object/Delegate.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Can be null when no handle is held, so callers must check it.
  RectTransform* handleRect() const { return mHandleRect.get(); }
  void SetHandleRect(RectTransform* value);
  Direction direction() const { return mDirection; }
  void SetDirection(Direction value);
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float size() const { return mSize; }
  void SetSize(float value);
  // 0 or 1 = continuous.
  int numberOfSteps() const { return mNumberOfSteps; }
  void SetNumberOfSteps(int value);
  Delegate<void(float)>& onValueChanged() { return mOnValueChanged; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;

 private:
  // 0 for the two horizontal directions, 1 for the two vertical ones; TopToBottom gives axis 1
  // with reversed() true.
  int axis() const { return mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom; }
  RectTransform* container() const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
  bool MayDrag(const PointerEventData& e) const;

  Ref<RectTransform> mHandleRect;
  Direction mDirection = Direction::LeftToRight;
  float mValue = 0;
  // A fraction, not a length: 0.2 is one fifth of the container.
  float mSize = 0.2f;
  int mNumberOfSteps = 0;
  Vector2 mOffset;
  Delegate<void(float)> mOnValueChanged;
};

}  // namespace engine
