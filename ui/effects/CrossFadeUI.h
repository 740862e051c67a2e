#pragma once
// A fade in, hold and fade out sequence: a click can cut the hold short, and a hook can hold
// the fade-out back until its owner is ready.
#include "platform/loop/Task.h"
#include "platform/object/Delegate.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"

namespace vh {

class DynamicEventGameObject;

class CrossFadeUI : public engine::Component {
 public:
  enum class WillFadeOutReturn { WFOR_Wait = 0, WFOR_Continue = 1 };
  using FadeFinishedHandler = engine::Callback<void()>;
  using WillFadeOutHandler = engine::Callback<WillFadeOutReturn()>;

  engine::Delegate<void()> OnFinished;
  engine::Delegate<WillFadeOutReturn()> OnWillFadeOut;
  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  float WaitingTime = 1;
  float FadeInTime = 1;
  float FadeOutTime = 1;
  bool ClickToSkip = true;

  void Start() override;
  void PlayForward();
  // True while no click has come.
  bool NeedSkip() const { return !mSkip; }
  // True while a will-fade-out handler exists and the last one answers WFOR_Wait.
  bool WaitForWillFadeOut() const;
  void OnCrossFadeUIClick(engine::PointerEventData& data);

 private:
  engine::Task Sequence();

  engine::Ref<DynamicEventGameObject> mEventGameObject;
  bool mSkip = false;
};

}  // namespace vh
