#pragma once
// The countdown of a timed scene: counts the scene's seconds down in game time, turns urgent near
// the end with its advert button, carries the hint button, and calls its time-out callback at 0.
#include "modes/windows/ClockWindowBase.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "scene/interlude/InterludeKinds.h"

namespace vh {

class TimeoutWindow : public ClockWindowBase {
 public:
  static constexpr const char* kWindowName = "TimeoutWindow";
  // The form of a scene with a negative limit.
  static constexpr const char* kNewWindowName = "NewTimeoutWindow";

  engine::Ref<DynamicEventGameObject> AdButton;
  engine::Ref<engine::Text> AdTimeText;
  engine::Ref<engine::GameObject> DecreaseImage;
  engine::Ref<engine::GameObject> HintImage;
  engine::Ref<engine::Image> AdIconB;

  // Positions: 0 int seconds, 1 Action time-out, 2 Action advert button, 3 Action hint button,
  // 4 InterludeTipType, 5 int seconds an urgent advert adds, 6 bool urgent allowed.
  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override {}

  // A fresh count of seconds after a time-out; counts as one more urgent use.
  void ReStartTimer(int seconds);

  int UsedHint() const { return mUsedHint; }
  int UsedUrgent() const { return mUsedUrgent; }
  bool DisableHintButton() const { return mDisableHintButton; }
  void DisableHintButton(bool value) { mDisableHintButton = value; }
  float SecondsLeft() const { return mShowTime; }

 protected:
  engine::Component* UrgentButton() const override { return AdButton.get(); }

 private:
  void OnAdClick(engine::PointerEventData&);
  void OnHintClick(engine::PointerEventData&);

  int mUrgentTime = 0;
  Action mUrgentAdFunc;
  InterludeTipType mTipType = InterludeTipType::Half;
  bool mDisableHintButton = false;
  engine::TaskHandle mCounting;
};

}  // namespace vh
