#pragma once
// One flying comment: starts at the right edge of the reference screen on its lane, waits its
// delay in game time, then moves left at its speed until it has left the screen.
#include "platform/loop/TaskRunner.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class BarrageItem : public engine::Component {
 public:
  engine::Ref<LanguageTextBox> Text;

  void Begin(float lane, float delay, float speed, int textId);

  float Speed() const { return mSpeed; }

 private:
  engine::Task Fly(float delay);

  float mSpeed = 0.0f;
};

}  // namespace vh
