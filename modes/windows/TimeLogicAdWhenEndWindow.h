#pragma once
// The hint payment of the timed modes and runs: pauses the clock, spends one stored hint or
// plays a rewarded advert, reports finished(adWhenEnd, hint) and resumes. The window form asks
// first; the timed modes use only the static payment.
#include <functional>

#include "platform/object/Ref.h"
#include "platform/ui/Toggle.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class SceneData;

class TimeLogicAdWhenEndWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "TimeLogicAdWhenEndWindow";
  static constexpr const char* kDontDisapearKey = "TimeLogicAdWhenEnd_DontDisapear";
  using Finished = engine::Callback<void(bool adWhenEnd, bool hint)>;

  engine::Ref<DynamicEventGameObject> NoButton;
  engine::Ref<DynamicEventGameObject> AdButton;
  engine::Ref<engine::Toggle> DontDisapear;

  // The scene record is not read.
  static void Show(SceneData* sceneData, Action pause, Action resume, Finished finished);
  // The payment after the pause: a stored hint, else a rewarded advert, else message 1047.
  static void ShowAd(Action resume, Finished finished);

  // Positions: 0 Action pause, 1 Action resume, 2 finished(adWhenEnd, hint).
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { Decline(); }

 private:
  void Decline();
  void OnNoClick(engine::PointerEventData&) { Decline(); }
  void OnAdClick(engine::PointerEventData&);

  Finished mFinished;
  Action mPause;
  Action mResume;
  bool mAnswered = false;
};

}  // namespace vh
