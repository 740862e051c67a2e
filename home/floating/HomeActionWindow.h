#pragma once
// A floating button over a world object: a tap runs the action once and closes the window. The
// block's unlock button and the collect button are this window under their own names.
#include "home/floating/HomeFollowWindow.h"
#include "platform/object/Ref.h"

namespace vh {

class HomeActionWindow : public HomeFollowWindow {
 public:
  // [0: follow target object, 1: action]
  bool OnCreated(const WindowParams& param) override;
  void OnActionClick();

 protected:
  // The template's button that runs the action.
  virtual engine::GameObject* ActionButton() const = 0;

 private:
  Action mAction;
  bool mUsed = false;
};

}  // namespace vh
