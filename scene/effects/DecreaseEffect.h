#pragma once
// Bridges an effect's animation events to its caller: the animation calls OnDecrease (say,
// when a timer should drop) and OnFinished.
#include <any>
#include <functional>
#include <string_view>

#include "platform/object/Component.h"

namespace vh {

class DecreaseEffect : public engine::Component {
 public:
  using Action = std::function<void()>;

  void Show(Action finished, Action decrease) {
    mFinishedFunc = std::move(finished);
    mDecreaseFunc = std::move(decrease);
  }
  void OnDecrease() {
    if (mDecreaseFunc) mDecreaseFunc();
  }
  void OnFinished() {
    if (mFinishedFunc) mFinishedFunc();
  }
  // The animation events of the effect's template.
  bool ReceiveMessage(std::string_view name, const std::any&) override {
    if (name == "OnDecrease") OnDecrease();
    else if (name == "OnFinished") OnFinished();
    else return false;
    return true;
  }

 private:
  Action mFinishedFunc;
  Action mDecreaseFunc;
};

}  // namespace vh
