#pragma once
// The loading window: shows a random tip, fades in on real time, keeps the screen covered for
// its minimum time and fades out, asking the switch about each phase once per frame.
#include <vector>

#include "core/switch/LoadingTimeline.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/Image.h"
#include "ui/sound/SoundClip.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class LoadingWindow : public WindowBase, public ILoadingFade {
 public:
  using LoadingState = vh::LoadingState;

  struct TipsInfo {
    engine::AssetRef<engine::SpriteAsset> Icon;
    std::vector<int> Desc;
  };

  engine::Ref<engine::Image> TipsImage;
  engine::Ref<LanguageTextBox> TipText;
  engine::Ref<engine::TweenAlpha> TweenAlpha;
  float MinLoadingTime = 2.0f;
  float FadeInTime = 1.0f;
  float FadeOutTime = 4.0f;
  std::vector<TipsInfo> TipsList;
  // Looped while loading; none when its sound is unset.
  SoundClip LoadingSound;

  // Position 0 the phase function, position 1 the switch's minimum time (not applied: the
  // window keeps its own).
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override {}

  void BeginFadeIn(float duration) override;
  void BeginFadeOut(float duration) override;

 private:
  void ShowTip();

  LoadingStateFunc mLoadingStateFunc;
};

}  // namespace vh
