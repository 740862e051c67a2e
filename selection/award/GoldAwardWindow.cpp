/*
 * Fills the gold popup from its three positional parameters and keeps the amount as text for
 * Text(). It starts no timer and takes no callback.
 */
#include "selection/award/GoldAwardWindow.h"

#include "platform/ui/Image.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

bool GoldAwardWindow::OnCreated(const WindowParams& param) {
  const int* titleId = ParamAt<int>(param, 0);
  const int* gold = ParamAt<int>(param, 1);
  const bool* keepBackground = ParamAt<bool>(param, 2);
  if (!titleId || !gold || !keepBackground) return false;
  if (TitleText) TitleText->SetTextId(*titleId);
  // Stored even when GoldText is absent, so Text() still returns the amount.
  mText = std::to_string(*gold);
  if (GoldText) GoldText->SetText(mText);
  // Unless told to keep it, the background image is set to opaque black.
  if (!*keepBackground)
    if (engine::GameObject* background = Background.get())
      if (auto* image = background->GetComponent<engine::Image>()) image->SetColor({0, 0, 0, 1});
  if (SoundHelper && GoldClip) SoundHelper->Play(AudioClipFromAsset(*GoldClip.asset));
  return true;
}

}  // namespace vh
