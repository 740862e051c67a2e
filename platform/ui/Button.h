#pragma once
// A selectable that raises onClick when tapped (primary button) or submitted while interactable.
#include "platform/object/Delegate.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Delegate<void()>& onClick() { return mOnClick; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
  Delegate<void()> mOnClick;
};

}  // namespace engine
