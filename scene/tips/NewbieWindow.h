#pragma once
// The newbie tip overlay: after a delay its tip fades in while the input is blocked; the
// first tap (or back key) turns to the second page, the next one closes it. The input
// blocker on the Top stack goes whenever the window goes.
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class NewbieWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "NewbieWindow";
  static constexpr const char* kUIGroup = "scenespritelist";
  static constexpr int kSecondPageTextId = 1046;

  engine::Ref<LanguageTextBox> TipText;
  engine::Ref<engine::GameObject> Background;
  engine::Ref<engine::TweenAlpha> BackgroundAlpha;
  engine::Ref<DynamicEventGameObject> BackgroundClick;

  // Positions: 0 float delay (seconds, real time), 1 Action finished.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { BackgroundClick_Click(); }
  void OnDestroy() override;
  void BackgroundClick_Click();

  engine::GameObject* InputBlocker() const { return mBlockInput.get(); }

 private:
  engine::Task ShowTip(float delay);
  void RemoveBlocker();

  Action mFinishedFunc;
  engine::Ref<engine::GameObject> mBlockInput;
};

}  // namespace vh
