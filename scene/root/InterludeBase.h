#pragma once
// A begin or end interlude of a scene: a full-screen sequence over the scene. The scene reads
// its fades to time the HUD around an end interlude.
#include <functional>
#include <memory>

#include "platform/object/Component.h"
#include "ui/effects/FadeMaskUI.h"
#include "ui/sound/SoundHelper.h"

namespace vh {

class InterludeBase : public engine::Component {
 public:
  bool EnableBeginFade = false;
  FadeMaskUI::Fade BeginFade;
  bool EnableEndFade = false;
  FadeMaskUI::Fade EndFade;

  // willFadeOut: the picture is about to go; finished: the interlude is over.
  virtual void Show(std::function<void()> willFadeOut, std::function<void()> finished,
                    std::shared_ptr<SoundHelper> soundHelper) = 0;
};

}  // namespace vh
