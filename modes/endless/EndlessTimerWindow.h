#pragma once
// The countdown of the endless runs: whole seconds in real time, urgent near the end with the
// add-time button, and two prop buttons with their counts. Additions may be negative; the end
// comes once and the countdown never restarts.
#include <functional>
#include <vector>

#include "core/startup/GamePropRecords.h"
#include "modes/windows/ClockWindowBase.h"
#include "modes/windows/TimerWindow_AddTimeButton.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

class EndlessTimerWindow : public ClockWindowBase {
 public:
  static constexpr const char* kWindowName = "EndlessTimerWindow";
  using PropFunc = std::function<void(int)>;

  engine::Ref<engine::CanvasGroup> RootNode;
  engine::Ref<TimerWindow_AddTimeButton> AddTimeButton;
  std::vector<engine::Ref<DynamicEventGameObject>> HintButtons;
  std::vector<engine::Ref<engine::Text>> HintCountTexts;

  EndlessTimerWindow() { Urgent = 20.0f; }

  bool OnCreated(const WindowParams& param) override;
  void Initial(float startSeconds, int addSeconds, const std::vector<GamePropType>& props, const std::vector<int>& propCounts,
               PropFunc propFunc, Action urgentAdFunc, Action finishedFunc);
  void SetPropCount(int button, int count);
  // The prop button of that index; null when the template has none.
  engine::GameObject* PropButton(int button) const;

 protected:
  engine::Component* UrgentButton() const override { return AddTimeButton.get(); }

 private:
  void OnPropClick(int button);
  void OnAddTimeClick(engine::PointerEventData&);

  PropFunc mPropFunc;
  Action mUrgentAdFunc;
};

}  // namespace vh
