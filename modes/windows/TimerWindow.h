#pragma once
// The clock of the runs: counts down in whole seconds (urgent near the end, with the add-time
// button) or up in seconds and hundredths, in game or real time, with the run's prop on its
// hint button.
#include "core/startup/GamePropRecords.h"
#include "modes/windows/ClockWindowBase.h"
#include "modes/windows/TimerWindow_AddTimeButton.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace vh {

class TimerWindow : public ClockWindowBase {
 public:
  static constexpr const char* kWindowName = "TimerWindow";
  enum class TimerType { Decrease = 0, Accumulate = 1 };

  engine::Ref<engine::CanvasGroup> RootNode;
  engine::Ref<TimerWindow_AddTimeButton> AddTimeButton;
  engine::Ref<engine::Text> AccumText1;
  engine::Ref<engine::Text> AccumText2;
  engine::Ref<engine::Image> GamePropImage;

  TimerWindow() { Urgent = 20.0f; }

  bool OnCreated(const WindowParams& param) override;
  void Initial(TimerType type, float beginTime, bool realDeltaTime, GamePropType prop, Action hintFunc,
               Action finishedFunc);
  void Initial(TimerType type, float beginTime, bool realDeltaTime, int addTime, GamePropType prop, Action hintFunc,
               Action finishedFunc, Action addTimeFunc);


 protected:
  engine::Component* UrgentButton() const override { return AddTimeButton.get(); }
  bool CountsDown() const override { return mType == TimerType::Decrease; }
  void SetTimeText() override;

 private:
  void SetAccumulateText();
  void OnHintClick(engine::PointerEventData&);
  void OnAddTimeClick(engine::PointerEventData&);

  Action mAddTimeFunc;
  TimerType mType = TimerType::Decrease;
};

}  // namespace vh
