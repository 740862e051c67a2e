#pragma once
// An on/off control: a tap flips it, its graphic (the check mark) shows while on, and a group
// keeps its members exclusive.
#include "platform/object/Delegate.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool isOn() const { return mIsOn; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Graphic* graphic() const { return mGraphic.get(); }
  void SetGraphic(Graphic* value);
  ToggleGroup* group() const { return mGroup.get(); }
  void SetGroup(ToggleGroup* group);
  Delegate<void(bool)>& onValueChanged() { return mOnValueChanged; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic();
  void InternalToggle();

  bool mIsOn = false;
  Ref<Graphic> mGraphic;
  Ref<ToggleGroup> mGroup;
  Delegate<void(bool)> mOnValueChanged;
};

}  // namespace engine
