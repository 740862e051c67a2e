/*
 * Declares the mask with the settings of a fade and the references it works on. A caller fills a
 * Fade and hands it to Play, which keeps its own copy for the whole run.
 */
#pragma once
// A full-screen colour mask that fades in, keeps the screen covered, fades out and destroys
// its own object.
#include <functional>

#include "platform/loop/Task.h"
#include "platform/math/Color.h"
#include "platform/object/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Image.h"

namespace vh {

class FadeMaskUI : public engine::Component {
 public:
  static constexpr const char* kFinishFailed = "Scene had destroyed!!!: {0}.";

  // Alpha at the start and at the end of one half of the fade.
  struct FadeValue {
    float From = 0;
    float To = 1;
  };
  struct Fade {
    float FadeIn = 0;
    FadeValue FadeInValue{0, 1};
    // May stay empty, in which case the fade runs linearly.
    engine::AnimationCurve FadeInCurve;
    float FadeOut = 0;
    FadeValue FadeOutValue{1, 0};
    engine::AnimationCurve FadeOutCurve;
    // Seconds between the end of the fade in and the start of the fade out.
    float FadeKeep = 0;
    engine::Color FadeColor = engine::Color::white();
  };

  // May be left unset: Awake then takes the tween on the same object and sets its easing method to
  // None, while a tween assigned beforehand keeps its method.
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  engine::Ref<engine::Image> Image;

  void Awake() override;
  void Play(const Fade& fade, std::function<void()> willFadeOut = {}, std::function<void()> finished = {});

 private:
  engine::Task Sequence(Fade fade, std::function<void()> willFadeOut, std::function<void()> finished);
  void Run(const FadeValue& value, float duration, const engine::AnimationCurve& curve);
};

}  // namespace vh
