/*
 * Offers the player a revive in exchange for a rewarded advert, or the way back to the scene
 * selector. OnCreated takes the revive action from the parameters and hides the advert button when
 * there is none. A finished advert runs that action and closes the window, while both the exit
 * button and the back key end in Exit.
 */
#include "modes/windows/FailedWindow.h"

#include <string>

#include "core/advert/AdvertisementManager.h"
#include "core/events/GameFollow.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/object/World.h"
#include "scene/services/IScenePlayer.h"
#include "ui/windows/MsgBox.h"

namespace vh {

bool FailedWindow::OnCreated(const WindowParams& param) {
  if (param.size() == 1) mAdvertisementFunc = ParamCallbackAt<Action>(param, 0);
  if (ExitButton) ExitButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &FailedWindow::OnExitClick));
  if (AdvertisementButton)
    AdvertisementButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &FailedWindow::OnAdvertisementClick));
  IScenePlayer* player = ScenePlayer();
  if (player && player->InfiniteAdTicket()) {
    if (TipsText) TipsText->SetTextId(kInfiniteTicketTipTextId);
    if (TvImage) TvImage->SetActive(false);
  }
  // OnAdvertisementClick calls the action without testing it, so the button must not be reachable
  // when the action is empty.
  if (!mAdvertisementFunc && AdvertisementButton) AdvertisementButton->gameObject()->SetActive(false);
  return true;
}

void FailedWindow::Exit() {
  engine::Destroy(gameObject());
  LeaveToSceneSelector();
}

void FailedWindow::OnAdvertisementClick(engine::PointerEventData&) {
  using State = AdvertisementManager::ShowAdCallbackState;
  engine::Ref<FailedWindow> self(this);
  const bool started = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd, [self](State state, const std::string&, const std::string&) {
        FailedWindow* window = self.get();
        // Other states, such as an advert closed early, leave the window open for another choice.
        if (!window || state != State::Given) return;
        if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnWatchAd(FollowWatchAdType::Revival, nullptr);
        // The action is a member of this window, so it runs before the window is destroyed.
        window->mAdvertisementFunc();
        engine::Destroy(window->gameObject());
      });
  if (!started) MsgBox::Show(kNoAdvertTextId);
}

}  // namespace vh
