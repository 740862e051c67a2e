/*
 * Defines the shared state machine of the controls: four booleans are the only inputs, and
 * SelectionState is computed from them on demand, never stored. Events change a boolean and call
 * EvaluateAndTransition, which passes the fresh state to the virtual DoStateTransition. Derived
 * controls that override an event handler must call the base version, or the flags behind the
 * state go stale.
 */
#pragma once
// Base of the controls: interactable flag (also switched off by canvas groups), a colour tint
// of its target graphic per state, selection, and arrow-key navigation to its neighbours.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIBehaviour.h"

namespace engine {

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  // One tint per SelectionState; DoStateTransition multiplies the chosen one by colorMultiplier
  // before applying it.
  struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
  };
  struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    // Automatic searches in all four directions, Horizontal and Vertical in two each. None also
    // hides the control from the searches of others.
    Mode mode = Mode::Automatic;
    // Read only in Explicit mode; a null link means that direction leads nowhere.
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
  };

  bool interactable() const { return mInteractable; }
  void SetInteractable(bool value);
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  Transition transition() const { return mTransition; }
  void SetTransition(Transition value) { mTransition = value; }
  const ColorBlock& colors() const { return mColors; }
  // Stores the block without retinting; the new colours are picked up at the next state
  // evaluation.
  void SetColors(const ColorBlock& value) { mColors = value; }
  Graphic* targetGraphic() const { return mTargetGraphic.get(); }
  void SetTargetGraphic(Graphic* graphic) { mTargetGraphic = graphic; }
  const Navigation& navigation() const { return mNavigation; }
  void SetNavigation(const Navigation& value) { mNavigation = value; }
  SelectionState currentSelectionState() const;

  void Select();
  // The nearest interactable selectable in a direction (world space), by the engine's scoring.
  Selectable* FindSelectable(Vector3 direction) const;
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  // A reference to the live list, in the order of enabling. Enabling or disabling a control while
  // iterating over it invalidates the iterators.
  static const std::vector<Selectable*>& allSelectables();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Also runs when an event leaves the state unchanged, so an override must tolerate the same
  // state twice in a row.
  virtual void DoStateTransition(SelectionState state);
  void EvaluateAndTransition() { DoStateTransition(currentSelectionState()); }
  // Both are needed: a button held down outside the control does not count as a press.
  bool IsPressed() const { return mPointerDown && mPointerInside; }

 private:
  // The control's own switch only; IsInteractable combines it with the canvas groups.
  bool mInteractable = true;
  Transition mTransition = Transition::ColorTint;
  ColorBlock mColors;
  Ref<Graphic> mTargetGraphic;
  Navigation mNavigation;
  bool mPointerInside = false;
  bool mPointerDown = false;
  bool mHasSelection = false;
};

}  // namespace engine
