/*
 * Fills the popup from its parameters as it opens; only the ticket count is required, and a widget
 * or sound that is not set is skipped.
 */
#include "player/gifts/AdTicketAwardWindow.h"

#include <string>

#include "platform/ui/Image.h"
#include "ui/sound/AudioClipLoader.h"

namespace vh {

bool AdTicketAwardWindow::OnCreated(const WindowParams& param) {
  const int* tickets = ParamAt<int>(param, 0);
  const bool* keepBackground = ParamAt<bool>(param, 1);
  if (!tickets) return false;
  if (AdTicketText) AdTicketText->SetText(std::to_string(*tickets));
  // A missing flag counts as false, so the background turns black unless the opener passes true.
  if (!(keepBackground && *keepBackground))
    if (engine::GameObject* background = Background.get())
      if (auto* image = background->GetComponent<engine::Image>()) image->SetColor(engine::Color::black());
  if (SoundHelper && AdticketClip) SoundHelper->Play(AudioClipFromAsset(*AdticketClip.asset));
  return true;
}

}  // namespace vh
