#pragma once
// A speech bubble over the scene at an anchor: fades in (game time), holds (real time) until its
// time is up or it is asked to end, fades out (game time), reporting each phase. The HUD pools
// bubble objects and gives out only those that reported FadeOutEnd.
#include <string>

#include "platform/loop/Task.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenScale.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/actor/FadeState.h"
#include "scene/actor/ISceneUI.h"

namespace vh {

class BubbleDialog : public engine::Component {
 public:
  using FadeState = vh::FadeState;
  static constexpr const char* kTemplateName = "BubbleDialog";
  static constexpr const char* kUIGroup = "global";
  static constexpr float kUrgentFadeOutRate = 0.25f;

  engine::Ref<engine::Text> BubbleText;
  engine::Ref<engine::Image> Background;
  float FadeInTime = 0.1f;
  float FadeOutTime = 0.3f;

  // A new bubble object from the global UI group's template; null without it.
  static BubbleDialog* NewBubbleDialog();

  void Show(const std::string& text, float duration, engine::Color color, engine::Transform* anchor,
            ISceneUI::BubbleFinishFunc callback);
  void EndNow() { mNeedEndNow = true; }
  // Ends early with a short fade-out.
  void UrgentEndNow();
  void UpdateByAnchor();
  // Drawn above its siblings.
  void SetFront();
  // True while no end is asked.
  bool EndCheck() const { return !mNeedEndNow; }

  engine::Transform* Anchor() const { return mAnchor.get(); }
  void Anchor(engine::Transform* anchor) { mAnchor = anchor; }
  float UrgentFadeOutRate() const { return mUrgentFadeOutRate; }

 private:
  engine::Task Run(std::string text, float duration);
  void Report(FadeState state);
  engine::TweenAlpha* AlphaTween();
  engine::TweenScale* ScaleTween();

  ISceneUI::BubbleFinishFunc mFinishFunc;
  engine::Ref<engine::TweenAlpha> mTweenAlpha;
  engine::Ref<engine::TweenScale> mTweenScale;
  bool mNeedEndNow = false;
  float mUrgentFadeOutRate = 1.0f;
  engine::Vector3 mAnchorPrePos;
  engine::Ref<engine::Transform> mAnchor;
};

}  // namespace vh
