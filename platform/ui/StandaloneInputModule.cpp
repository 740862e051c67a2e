/*
 * Polls the input state once per Process call and turns it into UI events: selection updates and
 * keys first, then touches or the mouse. Each finger and mouse button has its own PointerEventData
 * in mPointers, which carries press, drag, click and hover state from one frame to the next. For
 * each pointer the steps are raycast, press and release, hover, then drag, and later steps rely on
 * fields that earlier ones set. Handlers run in the middle of these steps and may change the
 * selection, so it is read again where it matters.
 */
#include "platform/ui/StandaloneInputModule.h"

#include <algorithm>
#include <vector>

#include "platform/loop/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Input.h"

namespace engine {
namespace {

// Negative keys keep the buttons apart from non-negative finger ids in the same map.
constexpr int kMouseLeftId = -1;
constexpr int kMouseRightId = -2;
constexpr int kMouseMiddleId = -3;

// Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100 and
// starts the drag.
bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
  return !useDragThreshold || (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

// Finds the nearest object that is an ancestor of both, counting a and b themselves. Null if
// either is null or they share no ancestor.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

// The map keeps ownership, and a touch's entry is erased when the touch ends, so callers must not
// hold the pointer across frames.
PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
  auto it = mPointers.find(pointerId);
  return it == mPointers.end() ? nullptr : it->second.get();
}

// The data sits behind a unique_ptr, so the returned reference stays valid when other pointers are
// added to the map.
PointerEventData& StandaloneInputModule::PointerData(int pointerId, bool& created) {
  auto& slot = mPointers[pointerId];
  created = !slot;
  if (created) {
    slot = std::make_unique<PointerEventData>(&mEventSystem);
    slot->pointerId = pointerId;
  }
  return *slot;
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
  std::vector<RaycastResult> hits;
  mEventSystem.RaycastAll(data, hits);
  // An empty result must overwrite the previous hit, or the pointer would still seem to be over
  // the old object.
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void StandaloneInputModule::Process() {
  SendUpdateSelected();
  if (mEventSystem.sendNavigationEvents()) SendNavigation();
  // While any touch exists the mouse is not processed.
  if (Input::touchCount() > 0) ProcessTouches();
  else if (Input::mousePresent()) ProcessMouse();
}

void StandaloneInputModule::ProcessTouches() {
  const std::vector<Touch> touches = Input::touches();  // handlers may change input state
  for (const Touch& touch : touches) {
    bool created = false;
    PointerEventData& data = PointerData(touch.fingerId, created);
    data.Reset();
    bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A touch that is already over when first seen counts as pressed and released in one pass, so
    // a very quick tap still clicks.
    bool pressed = touch.phase == TouchPhase::Began || (created && ended);
    if (pressed) data.position = touch.position;
    data.delta = pressed ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    data.scrollDelta = {};
    Raycast(data);
    ProcessPress(data, pressed, ended, true);
    if (!ended) {
      ProcessMove(data);
      ProcessDrag(data);
    } else {
      // Destroys the object behind data, so nothing may use it after this.
      mPointers.erase(touch.fingerId);
    }
  }
}

void StandaloneInputModule::ProcessMouse() {
  // Index b serves as button number, InputButton value and position in this array, so the three
  // orders must agree. Left has to come first because the other two copy its raycast.
  static constexpr int kIds[] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
  Vector2 position = Input::mousePosition();
  for (int b = 0; b < 3; ++b) {
    bool created = false;
    PointerEventData& data = PointerData(kIds[b], created);
    data.Reset();
    // Taken before the position is overwritten: from x 100 to x 112 gives a delta of 12. A new
    // pointer has no earlier position and reports no movement.
    data.delta = created ? Vector2{} : position - data.position;
    data.position = position;
    data.button = static_cast<PointerEventData::InputButton>(b);
    data.scrollDelta = b == 0 ? Input::mouseScrollDelta() : Vector2{};
    // One raycast serves all three buttons: they share the position.
    if (b == 0) Raycast(data);
    else data.pointerCurrentRaycast = mPointers[kMouseLeftId]->pointerCurrentRaycast;
    ProcessPress(data, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
    if (b == 0) ProcessMove(data);
    ProcessDrag(data);
    if (b == 0 && data.IsScrolling())
      ExecuteEvents::ExecuteHierarchy(data.pointerCurrentObject(), data, ExecuteEvents::scrollHandler);
  }
}

// Press and release are separate tests, not alternatives, because both can happen in one frame;
// the press part then fills the fields that the release part reads.
void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  GameObject* over = data.pointerCurrentObject();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Comes before the pointer-down event, whose handler may select the pressed object afresh.
    DeselectIfSelectionChanged(over, data);
    // A finger does not hover before it lands, so enter is sent here, ahead of pointer down.
    // Selectable needs its inside flag to show as pressed.
    if (isTouch && data.pointerEnter.get() != over) {
      HandlePointerExitAndEnter(data, over);
      data.pointerEnter = over;
    }
    GameObject* press = ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::pointerDownHandler);
    // With no pointer-down handler, the click handler stands in as the pressed object, so a
    // control that only handles clicks still works.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = Time::unscaledTime();
    // Quick presses on the same object count up 1, 2, 3. The time is measured from the previous
    // press, not from the first of the series.
    if (press && press == data.lastPress.get() && now - data.clickTime < kDoubleClickTime) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = press;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent after useDragThreshold was set to true, so the handler can switch it off for this
    // press.
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.get(), data, ExecuteEvents::initializePotentialDrag);
  }
  if (released) {
    ExecuteEvents::Execute(data.pointerPress.get(), data, ExecuteEvents::pointerUpHandler);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release over the same click handler that took the press, and a press not
    // cancelled by a drag. Otherwise a running drag ends as a drop on what lies below.
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick)
      ExecuteEvents::Execute(data.pointerPress.get(), data, ExecuteEvents::pointerClickHandler);
    else if (data.pointerDrag && data.dragging)
      ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::dropHandler);
    data.eligibleForClick = false;
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Follows the drop, and dragging is cleared only afterwards, so both handlers still see it as
    // true.
    if (data.pointerDrag && data.dragging)
      ExecuteEvents::Execute(data.pointerDrag.get(), data, ExecuteEvents::endDragHandler);
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (isTouch) {
      // A lifted finger is no longer over anything, so the whole hovered chain gets its exit.
      HandlePointerExitAndEnter(data, nullptr);
      data.pointerEnter = nullptr;
    } else if (over != data.pointerEnter.get()) {
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, over);
    }
  }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) { HandlePointerExitAndEnter(data, data.pointerCurrentObject()); }

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging &&
      ShouldStartDrag(data.pressPosition, data.position, static_cast<float>(mEventSystem.pixelDragThreshold()),
                      data.useDragThreshold)) {
    // Begin is sent before the flag is set, and the first drag event follows in the same pass.
    ExecuteEvents::Execute(data.pointerDrag.get(), data, ExecuteEvents::beginDragHandler);
    data.dragging = true;
  }
  if (!data.dragging) return;
  // A drag taken over by another object ends the press: no click follows.
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    // For example, a button inside a draggable list is released once the list starts to move.
    ExecuteEvents::Execute(data.pointerPress.get(), data, ExecuteEvents::pointerUpHandler);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(data.pointerDrag.get(), data, ExecuteEvents::dragHandler);
}

// Sends exits and enters only for the part of the hierarchy that changed. Going from A to its
// sibling B under P, A exits and B enters while P hears nothing.
void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Loops over a copy, so a handler that alters the hovered list cannot break the iteration.
    auto hovered = data.hovered;
    for (const auto& h : hovered) ExecuteEvents::Execute(h.get(), data, ExecuteEvents::pointerExitHandler);
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.get() == newEnter) return;
  GameObject* common = FindCommonRoot(data.pointerEnter.get(), newEnter);
  for (GameObject* t = data.pointerEnter.get(); t && t != common; t = t->parent()) {
    ExecuteEvents::Execute(t, data, ExecuteEvents::pointerExitHandler);
    // Also drops references whose object no longer exists.
    std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return h.get() == t || !h; });
  }
  data.pointerEnter = newEnter;
  // Enters run from the deepest object upward and stop below the shared ancestor. With no previous
  // object there is none, and the chain is entered up to its root.
  for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
    ExecuteEvents::Execute(t, data, ExecuteEvents::pointerEnterHandler);
    data.hovered.emplace_back(t);
  }
}

// Pressing the selected object again, or a child that resolves to it, keeps the selection; a press
// anywhere else clears it.
void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* over, BaseEventData& data) {
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  if (selectable != mEventSystem.currentSelectedGameObject()) mEventSystem.SetSelectedGameObject(nullptr, data);
}

void StandaloneInputModule::SendUpdateSelected() {
  GameObject* selected = mEventSystem.currentSelectedGameObject();
  if (!selected) return;
  BaseEventData data(&mEventSystem);
  ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
}

void StandaloneInputModule::SendNavigation() {
  GameObject* selected = mEventSystem.currentSelectedGameObject();
  if (!selected) return;
  if (Input::GetKeyDown(KeyCode::Return)) {
    BaseEventData data(&mEventSystem);
    ExecuteEvents::Execute(selected, data, ExecuteEvents::submitHandler);
  }
  if (Input::GetKeyDown(KeyCode::Escape)) {
    BaseEventData data(&mEventSystem);
    // Reads the selection again, since the submit handler may have changed it.
    ExecuteEvents::Execute(mEventSystem.currentSelectedGameObject(), data, ExecuteEvents::cancelHandler);
  }
  // At most one direction is sent per pass; if several arrows go down together, left wins over
  // right, then up, then down.
  AxisEventData axis(&mEventSystem);
  if (Input::GetKeyDown(KeyCode::LeftArrow)) axis.moveDir = MoveDirection::Left, axis.moveVector = {-1, 0};
  else if (Input::GetKeyDown(KeyCode::RightArrow)) axis.moveDir = MoveDirection::Right, axis.moveVector = {1, 0};
  else if (Input::GetKeyDown(KeyCode::UpArrow)) axis.moveDir = MoveDirection::Up, axis.moveVector = {0, 1};
  else if (Input::GetKeyDown(KeyCode::DownArrow)) axis.moveDir = MoveDirection::Down, axis.moveVector = {0, -1};
  if (axis.moveDir != MoveDirection::None && mEventSystem.currentSelectedGameObject())
    ExecuteEvents::Execute(mEventSystem.currentSelectedGameObject(), axis, ExecuteEvents::moveHandler);
}

}  // namespace engine
