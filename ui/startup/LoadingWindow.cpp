/*
 * Drives the loading screen's visuals: creation shows a tip and starts the timeline coroutine,
 * passing the window itself as the fade target whose BeginFadeIn and BeginFadeOut run the sound
 * and the alpha tween. Widget references may be empty; a missing image, text or tween only drops
 * that effect.
 */
#include "ui/startup/LoadingWindow.h"

#include "platform/loop/TaskRunner.h"
#include "platform/math/Random.h"
#include "platform/ui/SpriteFromAsset.h"

namespace vh {

bool LoadingWindow::OnCreated(const WindowParams& param) {
  mLoadingStateFunc = ParamCallbackAt<LoadingStateFunc>(param, 0);
  if (!mLoadingStateFunc) return false;
  if (engine::TweenAlpha* tween = TweenAlpha.get()) {
    tween->style = engine::TweenStyle::PingPong;
    tween->ignoreTimeScale = true;  // the fades run on real time
  }
  ShowTip();
  engine::StartCoroutine(this, RunLoadingTimeline(mLoadingStateFunc, {FadeInTime, MinLoadingTime, FadeOutTime}, *this));
  return true;
}

void LoadingWindow::ShowTip() {
  if (TipsList.empty()) return;
  // The range must exclude its upper end: with three tips only 0, 1 and 2 are valid indices.
  const TipsInfo& tip = TipsList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(TipsList.size())))];
  if (engine::Image* image = TipsImage.get(); image && tip.Icon) {
    image->SetSprite(engine::MakeSprite(*tip.Icon.asset, tip.Icon.group));
    image->SetNativeSize();
  }
  if (tip.Desc.empty()) return;
  int textId = tip.Desc[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tip.Desc.size())))];
  if (LanguageTextBox* text = TipText.get(); text && text->TextId() != textId) {
    text->SetTextId(textId);
    text->RefreshText();
  }
}

void LoadingWindow::BeginFadeIn(float duration) {
  // Looping is forced over the stored value, since how long loading takes is not known here.
  LoadingSound.Loop = true;
  LoadingSound.Play(SoundHelper);
  if (engine::TweenAlpha* tween = TweenAlpha.get()) {
    tween->ResetToBeginning();
    tween->duration = duration;
    tween->PlayForward();
  }
}

void LoadingWindow::BeginFadeOut(float duration) {
  LoadingSound.Stop(0.0f);
  if (engine::TweenAlpha* tween = TweenAlpha.get()) {
    tween->ResetToBeginning();
    tween->duration = duration;
    tween->PlayReverse();
  }
}

}  // namespace vh
