#pragma once
// The round banner of the runs: shows the number of the coming round, then, after its
// duration of game time or (when asked) a tap, fades out and calls back. The back key counts
// as the tap and does nothing else.
#include <memory>

#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class SurvivalRoundWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "SurvivalRoundWindow";

  engine::Ref<engine::Text> RoundText;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  engine::Ref<DynamicEventGameObject> Background;
  engine::Ref<engine::GameObject> ClickToContinue;
  float FadeOutTime = 0.5f;

  // Opens the banner on the scene windows' stack; the flag is set once it has closed (at once
  // when it could not be opened). Kept out of the callers' coroutines, whose braced parameter
  // lists the compiler would destroy twice.
  static std::shared_ptr<bool> Open(int round, float seconds, bool waitForTap);

  // [int round, Action closed, float seconds shown, bool wait for a tap].
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { mTapped = true; }

  bool Tapped() const { return mTapped; }

 private:
  engine::Task Close();
  void OnBackgroundClick(engine::PointerEventData&) { mTapped = true; }

  Action mClosed;
  float mDuration = 0.0f;
  bool mWaitForTap = false;
  bool mTapped = false;
};

}  // namespace vh
