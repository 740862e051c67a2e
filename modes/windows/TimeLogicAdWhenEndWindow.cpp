/*
 * Pays for a hint, either with a stored one or through a rewarded advert. The static Show pauses
 * and pays straight away; the window form pauses on opening and waits for the player's choice.
 * Both pay through ShowAd, which takes over the duty to resume.
 */
#include "modes/windows/TimeLogicAdWhenEndWindow.h"

#include <string>

#include "core/advert/AdvertisementManager.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/object/World.h"
#include "scene/services/IScenePlayer.h"
#include "ui/windows/MsgBox.h"

namespace vh {

void TimeLogicAdWhenEndWindow::Show(SceneData*, Action pause, Action resume, Finished finished) {
  pause();
  ShowAd(std::move(resume), std::move(finished));
}

void TimeLogicAdWhenEndWindow::ShowAd(Action resume, Finished finished) {
  IScenePlayer* player = ScenePlayer();
  if (player && player->HintFindout() > 0) {
    player->AddHintFindout(-1);
    // The result is reported before the resume, so the caller handles the hint while still paused.
    finished(false, true);
    resume();
    return;
  }
  using State = AdvertisementManager::ShowAdCallbackState;
  const bool started = AdvertisementManager::ShowADByAdTicked(
      AdvertisementManager::kRewardedAd, [resume, finished](State state, const std::string&, const std::string&) {
        // Given and Close are handled apart: Given reports the hint and Close resumes. An advert
        // closed without Given resumes and leaves finished uncalled.
        if (state == State::Close) resume();
        else if (state == State::Given) finished(false, true);
      });
  if (!started) {
    MsgBox::Show(kNoAdvertTextId);
    resume();
  }
}

bool TimeLogicAdWhenEndWindow::OnCreated(const WindowParams& param) {
  mPause = ParamCallbackAt<Action>(param, 0);
  mResume = ParamCallbackAt<Action>(param, 1);
  mFinished = ParamCallbackAt<Finished>(param, 2);
  mPause();
  if (NoButton) NoButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimeLogicAdWhenEndWindow::OnNoClick));
  if (AdButton) AdButton->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TimeLogicAdWhenEndWindow::OnAdClick));
  return true;
}

void TimeLogicAdWhenEndWindow::Decline() {
  if (mAnswered) return;
  mAnswered = true;
  engine::Destroy(gameObject());
  mFinished(false, false);
  mResume();
}

void TimeLogicAdWhenEndWindow::OnAdClick(engine::PointerEventData&) {
  if (mAnswered) return;
  mAnswered = true;
  // The toggle is stored only when the advert is accepted; declining ignores it.
  if (DontDisapear && DontDisapear->isOn()) engine::PlayerPrefs::SetInt(kDontDisapearKey, 1);
  // ShowAd is static and gets its own copies of the callbacks, so the advert can outlast this
  // window.
  ShowAd(mResume, mFinished);
  engine::Destroy(gameObject());
}

}  // namespace vh
