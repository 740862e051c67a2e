/*
 * Turns pointer, selection and move events into one visual state per control, and finds the
 * neighbour that directional navigation should reach. The handlers update flags, then
 * EvaluateAndTransition derives the state from them and tints the target graphic. Enabled controls
 * sit in one static list, which OnEnable fills, OnDisable empties and FindSelectable scans. OnMove
 * picks a neighbour from that list or from explicit links, and Select hands it to the current
 * EventSystem.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Holds raw pointers that own nothing, so a control has to leave through OnDisable before it is
// destroyed. The function-local static is built on first use, whatever the start-up order of other
// globals.
std::vector<Selectable*>& Enabled() {
  static std::vector<Selectable*> all;
  return all;
}

// Uses the middle of the rect because the transform's position is the pivot, which may lie at an
// edge. Without a RectTransform the position is all there is.
Vector3 CentreOf(const Selectable& s) {
  const RectTransform* rt = s.rectTransform();
  if (!rt) return s.transform()->position();
  return RectTransformUtility::LocalToWorldMatrix(*rt).MultiplyPoint(rt->rect().center());
}

}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() { return Enabled(); }

void Selectable::Awake() {
  if (!mTargetGraphic) mTargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  Enabled().push_back(this);
  EvaluateAndTransition();
}

// The flags are cleared because exit, up or deselect events may not reach a disabled control; a
// stale flag would show as a wrong state after the next OnEnable. White removes the state tint.
void Selectable::OnDisable() {
  std::erase(Enabled(), this);
  mPointerDown = mPointerInside = mHasSelection = false;
  if (Graphic* g = mTargetGraphic.get()) g->SetTint(Color::white());
}

void Selectable::SetInteractable(bool value) {
  if (mInteractable == value) return;
  mInteractable = value;
  // The flag is already stored here, so a state evaluated while the selection is being cleared
  // comes out as Disabled.
  if (!value) {
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return mInteractable && CanvasGroup::GroupsAllowInteraction(*gameObject()); }

// The order of the tests is the priority: a selected control under the pointer reports Selected,
// not Highlighted, and a blocked one reports Disabled whatever its flags say.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (mHasSelection) return SelectionState::Selected;
  if (mPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state) {
  Graphic* g = mTargetGraphic.get();
  if (!g || mTransition != Transition::ColorTint) return;
  Color c = mColors.normalColor;
  switch (state) {
    case SelectionState::Normal: c = mColors.normalColor; break;
    case SelectionState::Highlighted: c = mColors.highlightedColor; break;
    case SelectionState::Pressed: c = mColors.pressedColor; break;
    case SelectionState::Selected: c = mColors.selectedColor; break;
    case SelectionState::Disabled: c = mColors.disabledColor; break;
  }
  float m = mColors.colorMultiplier;
  // The multiplier scales alpha as well: a disabled alpha of 0.5 with a multiplier of 2 gives 1.
  g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // A selection change already under way is not interrupted; the request is dropped, not queued.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

// Scores each candidate by dot / squared distance, which is the cosine of the angle divided by the
// distance. Looking right, a control at (2, 0) scores 2/4 = 0.5 and one at (4, 0) scores 0.25; one
// at (1, 1) scores 1/2 = 0.5. On equal scores the control enabled earlier wins, since only a
// greater score replaces the best.
Selectable* Selectable::FindSelectable(Vector3 dir) const {
  float len = dir.magnitude();
  if (len <= 0) return nullptr;
  dir = dir / len;
  Vector3 from = CentreOf(*this);
  float bestScore = 0;
  Selectable* best = nullptr;
  for (Selectable* s : Enabled()) {
    if (s == this || !s->IsInteractable() || s->mNavigation.mode == Navigation::Mode::None) continue;
    Vector3 to = CentreOf(*s) - from;
    float dot = Vector3::Dot(dir, to);
    // Drops what lies behind or exactly sideways. A control with the same centre gives 0 too, so
    // the division below never has a zero divisor.
    if (dot <= 0) continue;
    // Favour what lies straight ahead over what is merely near.
    float score = dot / to.sqrMagnitude();
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

// Explicit mode returns the stored link as it is, possibly null, without the filters of
// FindSelectable. The searching modes rotate the local left into world space, so a turned control
// navigates along its own axes. Vertical and None give no neighbour here.
Selectable* Selectable::FindSelectableOnLeft() const {
  if (mNavigation.mode == Navigation::Mode::Explicit) return mNavigation.selectOnLeft.get();
  if (mNavigation.mode == Navigation::Mode::Horizontal || mNavigation.mode == Navigation::Mode::Automatic)
    return FindSelectable(transform()->rotation() * Vector3{-1, 0, 0});
  return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
  if (mNavigation.mode == Navigation::Mode::Explicit) return mNavigation.selectOnRight.get();
  if (mNavigation.mode == Navigation::Mode::Horizontal || mNavigation.mode == Navigation::Mode::Automatic)
    return FindSelectable(transform()->rotation() * Vector3{1, 0, 0});
  return nullptr;
}

// Same scheme as the left and right lookups, but Vertical takes the place of Horizontal among the
// searching modes.
Selectable* Selectable::FindSelectableOnUp() const {
  if (mNavigation.mode == Navigation::Mode::Explicit) return mNavigation.selectOnUp.get();
  if (mNavigation.mode == Navigation::Mode::Vertical || mNavigation.mode == Navigation::Mode::Automatic)
    return FindSelectable(transform()->rotation() * Vector3{0, 1, 0});
  return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
  if (mNavigation.mode == Navigation::Mode::Explicit) return mNavigation.selectOnDown.get();
  if (mNavigation.mode == Navigation::Mode::Vertical || mNavigation.mode == Navigation::Mode::Automatic)
    return FindSelectable(transform()->rotation() * Vector3{0, -1, 0});
  return nullptr;
}

void Selectable::OnMove(AxisEventData& e) {
  Selectable* next = nullptr;
  switch (e.moveDir) {
    case MoveDirection::Left: next = FindSelectableOnLeft(); break;
    case MoveDirection::Right: next = FindSelectableOnRight(); break;
    case MoveDirection::Up: next = FindSelectableOnUp(); break;
    case MoveDirection::Down: next = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
  }
  // An explicit link may point to an inactive control, hence the check. The event is marked used
  // only when there is somewhere to go.
  if (next && next->IsActive()) {
    e.Use();
    next->Select();
  }
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // Navigation mode None also keeps a press from selecting the control, though the press is still
  // recorded below.
  if (IsInteractable() && mNavigation.mode != Navigation::Mode::None) {
    EventSystem* es = e.eventSystem();
    if (es) es->SetSelectedGameObject(gameObject(), e);
  }
  mPointerDown = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  mPointerDown = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  mPointerInside = true;
  EvaluateAndTransition();
}

// The down flag stays set, so sliding off a held control ends the Pressed state and sliding back
// on restores it.
void Selectable::OnPointerExit(PointerEventData&) {
  mPointerInside = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  mHasSelection = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  mHasSelection = false;
  EvaluateAndTransition();
}

}  // namespace engine
